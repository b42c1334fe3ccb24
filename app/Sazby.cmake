# The one dispatch of the rate kinds over the shared calculation state: plain C++ on the
# core, so that the tables of debts (davka/) run it too, in builds without Qt as well.
add_library(kalvion_sazby STATIC ${CMAKE_CURRENT_LIST_DIR}/SazbaDruhu.cpp)
target_include_directories(kalvion_sazby PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kalvion_sazby PUBLIC kalvion_core)
