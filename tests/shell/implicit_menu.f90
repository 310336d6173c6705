! The menu routine of implicit_f77.f, in free form and declaring nothing of
! EkAPI either: an INTEGER and a REAL result, and a box that shows them.
subroutine ekmenu(ipull, item, ival)
  include 'ekapi.inc'
  character*40 msg
  if (ival == 1) then
    n = ekintdlg('How many?'//char(0), 1, 10, 3)
    x = ekrealdlg('How much?'//char(0), 0.0, 2.0, 0.5)
    write (msg, '(a,i3,a,f6.3)') 'n', n, ' x', x
    k = ekmessagebox(trim(msg)//char(0), 2, 2, 1)
  end if
end
