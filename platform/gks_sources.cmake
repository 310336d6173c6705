# The device context and what it needs: font mapping and the 8-bit code pages.
target_sources(ekapi_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnsiCodePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontMapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HatchFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SymbolCodePages.cpp
)
