# A test that only says why it cannot run here, and counts as skipped.
function(dzielniki_pominiety_test nazwa powod)
  add_test(NAME ${nazwa} COMMAND sh -c "echo 'skipped: ${powod}'; exit 77")
  set_tests_properties(${nazwa} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
