# Shared settings for the project's own targets: warnings are errors on our code only.
function(ms_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(MS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One static library per layer, made of every source under the layer's folder.
function(ms_layer_library target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "^${dir}/main/")
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  ms_defaults(${target})
endfunction()
