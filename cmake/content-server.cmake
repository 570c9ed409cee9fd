# The sample content server: answers the testing endpoint on 127.0.0.1 with a
# sample remote content document and its sponsor picture.

add_executable(plumleaf-content-server
  ${CMAKE_SOURCE_DIR}/tools/content-server/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/content-server/BadNetwork.cpp
  ${CMAKE_SOURCE_DIR}/tools/content-server/BadNetwork.h
  ${CMAKE_SOURCE_DIR}/tools/content-server/SponsorPicture.cpp
  ${CMAKE_SOURCE_DIR}/tools/content-server/SponsorPicture.h)
qt_add_resources(plumleaf-content-server "content_server_document"
  PREFIX "/content-server" BASE ${CMAKE_SOURCE_DIR}/tools/content-server
  FILES ${CMAKE_SOURCE_DIR}/tools/content-server/mobile_data.json)
target_link_libraries(plumleaf-content-server PRIVATE Qt6::Core Qt6::Gui Qt6::Network Qt6::HttpServer)
target_compile_options(plumleaf-content-server PRIVATE -Wall -Wextra)
install(TARGETS plumleaf-content-server RUNTIME DESTINATION bin COMPONENT content-server)

# Cross-built, the server is an arm64 program that the tests start beside them: it lies in a
# folder of its own, and a launcher in its usual place runs it under the emulator.
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  set_target_properties(plumleaf-content-server PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/cross)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/plumleaf-content-server
    CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:plumleaf-content-server>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
