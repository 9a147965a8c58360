# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what korvane-sim --signature prints with the fingerprint kept in
# tests/signature.txt. Run by CTest with SIM and EXPECTED set.
execute_process(COMMAND ${SIM} --signature
  OUTPUT_VARIABLE actual OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "korvane-sim --signature failed (exit ${rc})")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR
    "The computer player's decisions changed: korvane-sim --signature printed\n"
    "  ${actual}\nbut tests/signature.txt holds\n  ${expected}\n"
    "A change that must not alter the play (a move, a refactor, a speed-up) has "
    "altered it: find out why. A change that means to alter the computer's "
    "decisions writes the new line into tests/signature.txt in the same commit "
    "and says why in the commit message.")
endif()
