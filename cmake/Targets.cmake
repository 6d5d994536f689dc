# Shared settings for the project's own targets: warnings are errors on our code only.
function(ms_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O3 reports buffer overflows and overlapping copies inside libstdc++'s own string
  # and vector code that cannot happen (known false positives of that release: "+" on
  # std::string, vector growth by push_back). Those two checks are off for that compiler's
  # Release builds only; every other build keeps them as errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict -Wno-stringop-overflow>)
  endif()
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
