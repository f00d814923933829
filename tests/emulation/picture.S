@ A test program for MAME's gp32 machine: draws four coloured quarters on the LCD and
@ stores its own last word at a fixed SDRAM address, which only a payload copied whole
@ can do. Linked to run at 0x0C000000, where a boot loader copies the payload.
@   LCD (240 x 320, x across the panel's short side):
@     x < 120, y < 160: red      x >= 120, y < 160: green
@     x < 120, y >= 160: blue    x >= 120, y >= 160: white
@   the marker 0x600DF00D at 0x0C0F0000

    .arm
    .text
    .global _start
    .equ FRAME, 0x0C100000        @ the frame buffer, in SDRAM
    .equ LCD, 0x14A00000          @ LCDCON1..5, LCDSADDR1..3
    .equ MARK, 0x0C0F0000
    .equ RED, 0xF800              @ 5:5:5:1, red in bits 15-11
    .equ GREEN, 0x07C0            @ green in bits 10-6
    .equ BLUE, 0x003E             @ blue in bits 5-1
    .equ WHITE, 0xFFFE

_start:
    ldr   r0, =FRAME
    mov   r1, #0                  @ line
line:
    cmp   r1, #160
    ldrlo r3, =RED                @ the left half's colour on this line
    ldrlo r7, =GREEN              @ the right half's
    ldrhs r3, =BLUE
    ldrhs r7, =WHITE
    mov   r2, #0                  @ pixel
pixel:
    cmp   r2, #120
    movlo r4, r3
    movhs r4, r7
    strh  r4, [r0], #2
    add   r2, r2, #1
    cmp   r2, #240
    bne   pixel
    add   r1, r1, #1
    cmp   r1, #320
    bne   line

    @ The other registers first: rendering starts when LCDCON1's bit 0 goes from 0 to 1.
    ldr   r0, =LCD
    ldr   r1, =(319 << 14)        @ LINEVAL
    str   r1, [r0, #0x04]
    ldr   r1, =(239 << 8)         @ HOZVAL
    str   r1, [r0, #0x08]
    mov   r1, #0
    str   r1, [r0, #0x0C]
    mov   r1, #1                  @ HWSWP: pixels in memory order
    str   r1, [r0, #0x10]
    ldr   r1, =(FRAME >> 1)
    str   r1, [r0, #0x14]
    ldr   r1, =(((FRAME + 320 * 240 * 2) >> 1) & 0x1FFFFF)
    str   r1, [r0, #0x18]
    mov   r1, #240                @ PAGEWIDTH, in half-words
    str   r1, [r0, #0x1C]
    ldr   r1, =((4 << 8) | (3 << 5) | (12 << 1))  @ CLKVAL 4, TFT, 16 bpp
    str   r1, [r0, #0x00]
    orr   r1, r1, #1
    str   r1, [r0, #0x00]

    ldr   r0, =last
    ldr   r1, [r0]
    ldr   r2, =MARK
    str   r1, [r2]
done:
    b     done
    .ltorg
last:
    .word 0x600DF00D
