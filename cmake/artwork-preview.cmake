# Renders every asset to PNG files: cmake --build build --target artwork-preview,
# then build/artwork-preview [folder] [pixels-per-unit].
add_executable(artwork-preview EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/artwork-preview/main.cpp)
target_link_libraries(artwork-preview PRIVATE diva)
target_compile_options(artwork-preview PRIVATE -Wall -Wextra)
