# Writes the manual page with its date and the project's version on its
# title line: cmake -DPAGE=IN -DOUT=OUT -DVERSION=V -DDATE=YYYY-MM-DD -P manpage.cmake
file(READ ${PAGE} text)
string(REPLACE ".TH GUTS 6 DATE \"guts VERSION\"" ".TH GUTS 6 ${DATE} \"guts ${VERSION}\"" text "${text}")
file(WRITE ${OUT} "${text}")
