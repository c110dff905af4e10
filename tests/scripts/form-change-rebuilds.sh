#!/usr/bin/env bash
# A form edited since the last build reaches the program in the next build, not
# the one after: a tiny project made with the house's own library helper gets a
# changed form, and one build must recompile the page that shows it.
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/proj/lib"
cat >"$work/proj/CMakeLists.txt" <<CMK
cmake_minimum_required(VERSION 3.20)
project(formcheck CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Test)
list(APPEND CMAKE_MODULE_PATH $src/cmake)
include(VelkanTargets)
velkan_library(formlib STATIC QT DIRS \${CMAKE_CURRENT_SOURCE_DIR}/lib LIBS Qt5::Widgets)
velkan_add_test(tst_formpage SOURCES tst_formpage.cpp LIBS formlib)
set_target_properties(tst_formpage PROPERTIES AUTOUIC_SEARCH_PATHS \${CMAKE_CURRENT_SOURCE_DIR}/lib)
CMK
form() {
  cat >"$work/proj/lib/FormPage.ui" <<UI
<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>FormPage</class>
<widget class="QWidget" name="FormPage"><widget class="QLabel" name="label"><property name="text"><string>$1</string></property></widget></widget>
<resources/><connections/></ui>
UI
}
form first
cat >"$work/proj/lib/FormPage.cpp" <<'CPP'
#include "ui_FormPage.h"
#include <QWidget>
QString formText() { QWidget w; Ui::FormPage ui; ui.setupUi(&w); return ui.label->text(); }
CPP
cat >"$work/proj/tst_formpage.cpp" <<'CPP'
#include "ui_FormPage.h"
#include <QApplication>
int main(int c, char **v) { QApplication a(c, v); QWidget w; Ui::FormPage ui; ui.setupUi(&w); return 0; }
CPP
cmake -S "$work/proj" -B "$work/build" -G Ninja >/dev/null || { echo "configure failed"; exit 1; }
cmake --build "$work/build" >/dev/null 2>&1 || { cmake --build "$work/build"; echo "build failed"; exit 1; }
form second
out=$(cmake --build "$work/build" 2>&1) || { echo "$out"; echo "build failed"; exit 1; }
fail=0
for obj in FormPage.cpp.o tst_formpage.cpp.o; do
  if ! grep -q "$obj" <<<"$out"; then
    echo "FAIL: the build after a form change did not recompile $obj"
    fail=1
  fi
done
again=$(cmake --build "$work/build" 2>&1)
if ! grep -q "no work to do" <<<"$again"; then
  echo "$again"
  echo "FAIL: the build after that did more work"
  fail=1
fi
[ "$fail" = 0 ] || { echo "$out"; exit 1; }
echo "PASS: one build takes a form change"
