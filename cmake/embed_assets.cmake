# Writes every text file below ROOT into OUTPUT as {"path", "text"} initialisers.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*)
set(entries "")
foreach(path IN LISTS files)
    file(READ ${ROOT}/${path} text)
    string(APPEND entries "{\"${path}\", R\"asset(${text})asset\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${entries}")
