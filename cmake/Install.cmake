# The installed program looks for its assets in ../share/morvath.
install(TARGETS morvath RUNTIME DESTINATION bin)
install(DIRECTORY ${asset_dir}/ DESTINATION share/morvath)
install(FILES packaging/morvath.desktop DESTINATION share/applications)
install(FILES ${asset_dir}/art/icon.png DESTINATION share/pixmaps RENAME morvath.png)
