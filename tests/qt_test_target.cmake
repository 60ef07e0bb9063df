# QtTest's target gives every program that links it the absolute paths of the program's folders
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), which only QFINDTESTDATA reads and nothing here uses.
# In every test's compile command and in the window tests' precompiled headers, they would keep the compile
# cache that one clone filled from serving a clone in another folder. Found once here, the target is the
# one the tests, the tools and the benchmarks find after it.
find_package(Qt6 REQUIRED COMPONENTS Test)
get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
