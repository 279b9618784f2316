# Compiles config/olvex.toml into `target` as the string literal "DefaultSettings.inc".
function(olvex_default_settings target)
  set(source ${PROJECT_SOURCE_DIR}/config/olvex.toml)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/DefaultSettings.inc CONTENT "R\"toml(@text@)toml\"\n" @ONLY)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
