# The runtime every test program keeps loaded for its whole life. Qt's hashing library
# brings in the OpenMP runtime, whose start-up code keeps an allocation in its own static
# data and never frees it. A test program that does not use Qt itself unloads Qt and that
# runtime with the last driver plug-in it closes; the allocation then looks lost to the
# leak check, and by then its library is unmapped, so no suppression can name it. The
# designer keeps Qt loaded for good; the test programs keep just that runtime, so the
# plug-ins and Qt above it still load and unload for real and whatever they leave shows.
add_library(td_test_runtime INTERFACE)
find_library(TD_OPENMP_RUNTIME NAMES libgomp.so.1 gomp)
if(TARGET Qt6::Core AND TD_OPENMP_RUNTIME)
  target_link_libraries(td_test_runtime INTERFACE
    "-Wl,--push-state,--no-as-needed" ${TD_OPENMP_RUNTIME} "-Wl,--pop-state")
endif()
