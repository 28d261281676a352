# Writes the service worker (sw.js.in) into the site: the files it keeps and
# a version that is the digest of their contents, so that a new build is a
# new cache.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES=a,b -P serviceworker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
set(files ${quoted})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
