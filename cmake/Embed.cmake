# embed_file(<target> <symbol> <file>)
# Links the bytes of <file> into <target> under the symbol <symbol>, with its size
# in <symbol>_size. The bytes are followed by one NUL so that text can be read in place.
# Declare them in C++ as:
#   extern "C" const char <symbol>[]; extern "C" const unsigned long <symbol>_size;
function(embed_file target symbol file)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.S")
  file(WRITE "${asm}.in"
"    .section .rodata
    .global ${symbol}
    .global ${symbol}_size
    .balign 16
${symbol}:
    .incbin \"@EMBED_FILE@\"
${symbol}_end:
    .byte 0
    .balign 8
${symbol}_size:
    .quad ${symbol}_end - ${symbol}
    .section .note.GNU-stack,\"\",@progbits
")
  set(EMBED_FILE "${file}")
  configure_file("${asm}.in" "${asm}" @ONLY)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${file}")
  target_sources(${target} PRIVATE "${asm}")
endfunction()
