! A FORTRAN 77-style user program that declares none of the API: it builds
! menus, answers a pick and saves a document, through the plain binding.
      subroutine ekinistp
      integer ekaddpulldown, ekaddmenuitem, p, k
      external ekaddpulldown, ekaddmenuitem
      call eksettitle('Binding test'//char(0))
      p = ekaddpulldown('&Doc'//char(0))
      k = ekaddmenuitem(p, '&Count'//char(0), 7)
      k = ekaddmenuitem(p, 'SEPARATOR'//char(0), 0)
      k = ekaddmenuitem(p, '&Show'//char(0), 8)
      end

      subroutine eknewdoc
      integer count
      common /state/ count
      count = 0
      end

      subroutine ekmenu(pulldown, item, value)
      integer pulldown, item, value, count, answer
      integer ekmessagebox
      external ekmessagebox
      character*40 text
      common /state/ count
      if (value .eq. 7) count = count + pulldown * 10 + item
      if (value .eq. 8) then
        write (text, '(a,i4)') 'count is', count
        answer = ekmessagebox(trim(text)//char(0), 2, 2, 1)
      end if
      end

      subroutine ekcursor(kind, n, xs, ys, radius, value)
      integer kind, n, value
      real xs(*), ys(*), radius
      end

      subroutine ekserial(storing)
      integer storing, count, three
      real scale
      integer values(3)
      common /state/ count
      three = 3
      scale = 1.0
      values(1) = count
      values(2) = -1
      values(3) = 256
      call ekserialint(count)
      call ekserialreal(scale)
      call ekserialintarray(values, three)
      end

      subroutine ekexit
      end
