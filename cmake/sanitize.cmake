set(CMAKE_CXX_COMPILER clang++)
string(JOIN " " CMAKE_CXX_FLAGS_INIT
  -fsanitize=address,undefined,float-cast-overflow
  -fno-sanitize-recover=all
  -fno-omit-frame-pointer
  -D_GLIBCXX_ASSERTIONS)
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only" CACHE STRING "")

# ThreadSanitizer cannot share a program with AddressSanitizer: the targets that run threads take
# these after the flags above.
set(VISUALOBJECT_THREAD_SANITIZER -fno-sanitize=address -fsanitize=thread)
