# Messages decoded per second: the procedure and the plain decoding.
find_package(benchmark REQUIRED)
add_executable(bench_decode ${CMAKE_CURRENT_LIST_DIR}/bench_decode.cpp)
target_link_libraries(bench_decode PRIVATE q2931pkg q2931iface q2931types sdlrt
                      benchmark::benchmark)
