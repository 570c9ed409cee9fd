# What a package installs (component "app"): the program in its own folder under lib/, found
# on the path through a link in bin/, the meal pictures under share/ and linked in beside
# the program (the app reads them from its own folder), the desktop entry, the AppStream
# metadata and the scalable icon. scripts/package adds the icon's bitmap sizes.
set(DIVA_DESKTOP_ID com.plumleaf.diva)
set(DIVA_APP_DIR lib/plumleaf-diva)

install(TARGETS plumleaf-diva RUNTIME DESTINATION ${DIVA_APP_DIR} COMPONENT app)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/bin\")
  file(CREATE_LINK ../${DIVA_APP_DIR}/plumleaf-diva \"\${root}/bin/plumleaf-diva\" SYMBOLIC)
  file(CREATE_LINK ../../share/plumleaf-diva/assets \"\${root}/${DIVA_APP_DIR}/assets\" SYMBOLIC)
" COMPONENT app)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${DIVA_DESKTOP_ID}.desktop DESTINATION share/applications COMPONENT app)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${DIVA_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT app)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${DIVA_DESKTOP_ID}.svg
        DESTINATION share/icons/hicolor/scalable/apps COMPONENT app)
