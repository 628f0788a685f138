# Builds the libFuzzer harnesses in a clang build of their own (the main
# build may use another compiler) and lets CTest run each for a few seconds.
# Without a clang that links -fsanitize=fuzzer they are left out.
find_program(VORNA_CLANGXX NAMES clang++ clang++-14)
find_program(VORNA_CLANG NAMES clang clang-14)
if(VORNA_CLANGXX AND VORNA_CLANG AND NOT DEFINED VORNA_FUZZ_WORKS)
  set(probe ${PROJECT_BINARY_DIR}/fuzz-probe.cpp)
  file(WRITE ${probe} "#include <cstddef>\n#include <cstdint>\n"
       "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(COMMAND ${VORNA_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe} -o ${probe}.out
                  RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(VORNA_FUZZ_WORKS ON CACHE INTERNAL "clang links libFuzzer")
  else()
    set(VORNA_FUZZ_WORKS OFF CACHE INTERNAL "clang links libFuzzer")
  endif()
endif()
if(NOT VORNA_FUZZ_WORKS)
  message(STATUS "fuzz: no clang with libFuzzer, harnesses left out")
  return()
endif()

include(ExternalProject)
set(fuzz_build ${PROJECT_BINARY_DIR}/fuzz)
ExternalProject_Add(vorna_fuzzers
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${fuzz_build}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VORNA_CLANGXX} -DCMAKE_C_COMPILER=${VORNA_CLANG}
             -DCMAKE_BUILD_TYPE=RelWithDebInfo
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

# New inputs go to a scratch folder, never into the seeds kept in the repository.
foreach(name form_body record requests)
  set(found ${fuzz_build}/found/${name})
  add_test(NAME fuzz_${name}
           COMMAND sh -c "mkdir -p '${found}' && exec '${fuzz_build}/fuzz_${name}' -max_total_time=4 \
-print_final_stats=1 '${found}' '${CMAKE_CURRENT_LIST_DIR}/corpus/${name}'")
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
endforeach()
