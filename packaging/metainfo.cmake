# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the AppStream metainfo from its template. The <screenshots> element is written
# only when a screenshot address is given: software centres fetch the picture from there,
# and a made-up address would show them a broken image.
# Included by packaging/CMakeLists.txt; the packaging test also runs it on its own:
#   cmake -DTEMPLATE=in -DOUTPUT=out -DVERSION=1.0.0 [-DSCREENSHOT_URL=url] -P metainfo.cmake
function(sansu_write_metainfo template output version screenshot_url)
  set(SANSU_METAINFO_VERSION "${version}")
  set(SANSU_METAINFO_SCREENSHOTS "")
  if(NOT screenshot_url STREQUAL "")
    string(REPLACE "&" "&amp;" url "${screenshot_url}")
    string(REPLACE "<" "&lt;" url "${url}")
    string(CONCAT SANSU_METAINFO_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>A question with its hint and the progress board</caption>\n"
      "      <image type=\"source\" width=\"1920\" height=\"1080\">${url}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>")
  endif()
  configure_file("${template}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  sansu_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${VERSION}" "${SCREENSHOT_URL}")
endif()
