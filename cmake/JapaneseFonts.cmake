# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Warns when no installed font covers Japanese: the drill would start with empty boxes
# where its texts belong. Silent without fontconfig's fc-list; writes nothing. Also runs
# on its own: cmake -P cmake/JapaneseFonts.cmake
find_program(SANSU_FC_LIST fc-list NO_CACHE)
if(SANSU_FC_LIST)
  execute_process(COMMAND ${SANSU_FC_LIST} :lang=ja family
                  OUTPUT_VARIABLE sansu_japanese_fonts
                  RESULT_VARIABLE sansu_fc_list_result
                  ERROR_QUIET)
  string(STRIP "${sansu_japanese_fonts}" sansu_japanese_fonts)
  if(sansu_fc_list_result EQUAL 0 AND sansu_japanese_fonts STREQUAL "")
    message(WARNING
      "No installed font covers Japanese (fc-list :lang=ja lists none), so the drill's texts "
      "would not show. Install the Debian packages fonts-ipafont-gothic and "
      "fonts-ipafont-mincho (scripts/install-deps.sh does).")
  endif()
endif()
