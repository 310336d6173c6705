#!/usr/bin/env bash
# The gallery's examples as a user meets them: each installed example is
# built with one compiler from the installed files (with gfortran by the
# very command its opening comment gives), run headless with its installed
# script in a folder of its own, and what it produced is checked against its
# rows of gallery.table (transcript lines, files, snapshot pixels).
# Arguments: prefix, source folder, compiler.
. "$(dirname "$0")/common.sh"

examples=$(dirname "$(find "$prefix" -path '*/examples/hello.f90' | head -n 1)")
table=$source/tests/install/gallery.table
module_source=$(pkg-config --variable=fortran_module_source ekapi)
export LD_LIBRARY_PATH=$libdir

# The build command of the example's opening comment: the comment lines from
# the one that calls gfortran to the one that ends without a continuation.
build_command() {
  sed -n '/^!   gfortran /,/[^\\]$/p' "$1" | sed 's/^!   //'
}

status=0
for name in $(awk '!/^#/ && NF { print $1 }' "$table" | uniq); do
  [ -f "$examples/$name.f90" ] || { echo "$name.f90 is not installed in $examples" >&2; status=1; continue; }
  folder=$scratch/$name
  mkdir -p "$folder"
  cp "$examples/$name.f90" "$examples/$name.script" "$folder/"
  if [ "$compiler" = gfortran ]; then
    command=$(build_command "$folder/$name.f90")
    [ -n "$command" ] || { echo "$name.f90 gives no build command" >&2; status=1; continue; }
    (cd "$folder" && bash -c "$command") || { echo "$name: its own build command failed: $command" >&2; status=1; continue; }
  else
    (cd "$folder" && "$compiler" "$module_source" "$name.f90" \
      $(pkg-config --cflags --libs $(with_compiler ekapi)) -Wl,-rpath,"$libdir" -o "$name") \
      || { echo "$name does not build with $compiler" >&2; status=1; continue; }
  fi
  if ! (cd "$folder" && "./$name" --script "$name.script" --transcript transcript 2> stderr); then
    echo "$name --script $name.script failed:" >&2
    cat "$folder/stderr" "$folder/transcript" >&2
    status=1
    continue
  fi
  python3 "$source/tests/install/check_example.py" "$table" "$name" "$folder" || status=1
done
[ "$status" = 0 ] && echo "every example of the gallery builds with $compiler and does what it shows"
exit "$status"
