if(TARVELLE_SANITIZE)
  # float-cast-overflow is not part of "undefined": a NaN or out-of-range float made an integer is.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
