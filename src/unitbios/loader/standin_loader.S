@ The open boot loader behind the reset vector of Flashwright's stand-in bios images.
@
@ It starts a firmware image's payload the way the device's boot code is expected to:
@ the 24-bit length at flash 0x8000, the payload from 0x8004 copied to SDRAM at
@ 0x0C000000, then a jump there in SVC mode with IRQ and FIQ masked and the stack at the
@ top of the 8 MiB of SDRAM. A length of 0, or one larger than the 491,516 bytes an image
@ can hold, stops it in a loop.
@
@ It sets up no memory controller, clock, watchdog or LCD power: MAME's gp32 machine
@ needs none of them, a real GP32 needs all of them. An image with this loader runs in
@ the emulator only and must never be flashed to a device.
@
@ The code does not depend on where it stands. tools/make_standin_bios.cpp carries its
@ words, so that a build needs no ARM assembler; a test assembles this file where the
@ assembler is installed and compares.
@   arm-none-eabi-as -mcpu=arm920t -o loader.o standin_loader.S
@   arm-none-eabi-ld -Ttext=0 -o loader.elf loader.o
@   arm-none-eabi-objcopy -O binary loader.elf loader.bin

    .arm
    .text
    .global _start
_start:
    mov   r0, #0x8000             @ the payload header
    ldr   r1, [r0]
    bic   r1, r1, #0xFF000000     @ its 24-bit length
    cmp   r1, #0
    beq   halt
    ldr   r2, =491516             @ the largest payload
    cmp   r1, r2
    bhi   halt
    add   r3, r0, #4              @ from the payload's first byte
    mov   r4, #0x0C000000         @ to the start of SDRAM
    mov   r6, r4
    add   r1, r1, #3              @ in whole words: the image is zero-filled after the payload
    bic   r1, r1, #3
copy:
    ldr   r5, [r3], #4
    str   r5, [r4], #4
    subs  r1, r1, #4
    bne   copy
    msr   cpsr_c, #0xD3           @ SVC mode, IRQ and FIQ masked
    mov   sp, #0x0C800000         @ the top of SDRAM
    bx    r6
halt:
    b     halt
    .ltorg
