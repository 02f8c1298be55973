# Makes the seeds of the SFF v2 fuzz targets (run from the repository root
# with /usr/bin/python3; needs python3-pil): hand-made streams of every
# packet kind, checked by the reference decoder of the sprite tests.
import struct, io, runpy, sys, types
from PIL import Image
sys.argv=['x']
h=types.SimpleNamespace(**runpy.run_path('tests/core/sprites/reference/sff2_hashes.py'))
def seed(target,name,pixels,stream):
    open(f'fuzz/seeds/{target}/{name}','wb').write(struct.pack('<H',pixels-1)+stream)
# LZ5, every packet kind: short run, long run, three short copies and a
# fourth that takes its distance from their top bits, long copy, short run.
lz5=bytes([0b01111100, 0x43, 0x05,20, 0x01,0x01, 0x42,0x03, 0x03,0x05, 0x02, 0x00,0x09,0x04, 0x2A])
px=h.lz5(lz5, 10**6); print('lz5 pixels', len(px))
seed('fuzz_lz5','packets.lz5',len(px),lz5)
seed('fuzz_lz5','cut.lz5',len(px)+50,lz5)
# Copies of distinct pixels, over two control bytes.
lz5b=bytes([0xF0, 0x21,0x22,0x23,0x44, 0x01,0x02, 0x02,0x05, 0x81,0x00, 0x42, 0x03, 0x00,0x0B,0x00, 0x01,0x00, 0x07,0x02, 0x29])
seed('fuzz_lz5','copies.lz5',len(h.lz5(lz5b,10**6)),lz5b)
rle8=bytes([0x45,7, 1,2,3, 0x7F,0x30, 0x41,0xC8, 0x80, 0x40,9])
px8=h.rle8(rle8,10**6); print('rle8', len(px8))
seed('fuzz_rle8','packets.rle8',len(px8),rle8)
seed('fuzz_rle8','over.rle8',len(px8)-3,rle8)
rle5=bytes([9,3, 0x21,0x42,0x1F, 3,0x82,7, 0xE5,0x01])
px5=h.rle5(rle5,10**6); print('rle5', len(px5))
seed('fuzz_rle5','packets.rle5',len(px5),rle5)
seed('fuzz_rle5','long-run.rle5',256,bytes([255,0]))
seed('fuzz_raw','pixels.raw',12,bytes(range(12)))
seed('fuzz_raw','short.raw',20,bytes(range(12)))
def build(sprites, palettes, minor=1):
    lit=bytearray(); tr=bytearray(); pn=[]; sn=[]
    for (g,i,n,link,data) in palettes:
        pn.append(struct.pack('<HHHHII',g,i,n,link,len(lit) if data else 0,len(data))); lit+=data
    for (g,i,w,hh,ax,ay,link,fmt,depth,pal,flags,data) in sprites:
        blk = tr if flags&1 else lit
        sn.append(struct.pack('<HHHHhhHBBIIHH',g,i,w,hh,ax,ay,link,fmt,depth,len(blk) if data else 0,len(data),pal,flags)); blk+=data
    po=512; so=po+16*len(pn); lo=so+28*len(sn); to=lo+len(lit)
    hd=bytearray(512); hd[0:12]=b'ElecbyteSpr\0'; hd[13]=minor; hd[15]=2; hd[25]=minor; hd[27]=2
    struct.pack_into('<8I',hd,36,so,len(sn),po,len(pn),lo,len(lit),to,len(tr))
    return bytes(hd)+b''.join(pn)+b''.join(sn)+bytes(lit)+bytes(tr)
def pal(n,seed): return b''.join(bytes([i,255-i,seed,0]) for i in range(n))
def sized(b,n): return struct.pack('<I',n)+b
def png(im,**kw):
    b=io.BytesIO(); im.save(b,'PNG',**kw); return b.getvalue()
p8=Image.new('P',(6,5)); p8.putpalette(list(range(96))); p8.putdata([(x*y)%32 for y in range(5) for x in range(6)])
rgb=Image.new('RGB',(5,4)); rgb.putdata([(x*40,y*60,100) for y in range(4) for x in range(5)])
rgba=Image.new('RGBA',(4,3)); rgba.putdata([(x*60,y*80,50,255 if x else 0) for y in range(3) for x in range(4)])
mono=Image.new('1',(9,3)); mono.putdata([(x+y)%2*255 for y in range(3) for x in range(9)])
p4=Image.new('P',(6,2)); p4.putpalette(list(range(48))); p4.putdata([i%16 for i in range(12)])
open('fuzz/seeds/fuzz_png/palette.png8','wb').write(b'\0'+png(p8))
open('fuzz/seeds/fuzz_png/rgb.png24','wb').write(b'\1'+png(rgb))
open('fuzz/seeds/fuzz_png/rgba.png32','wb').write(b'\2'+png(rgba))
open('fuzz/seeds/fuzz_png/mono.png8','wb').write(b'\0'+png(mono))
open('fuzz/seeds/fuzz_png/four-bit.png8','wb').write(b'\0'+png(p4,bits=4))
f1=build([
  (9000,0,len(px),1,0,0,0,4,5,0,0,sized(lz5,len(px))),
  (0,0,len(px8),1,3,-4,0,2,8,1,1,sized(rle8,len(px8))),
  (0,1,0,0,0,0,1,0,0,0,0,b''),
  (0,2,len(px5),1,0,0,0,3,5,1,0,sized(rle5,len(px5))),
  (0,3,4,3,0,0,0,0,8,2,0,bytes(range(12))),
], [(1,1,32,0,pal(32,1)),(1,2,256,0,pal(256,2)),(1,3,0,0,b'')], minor=0)
open('fuzz/seeds/fuzz_sff2/every-palettised-format.sff','wb').write(f1)
f2=build([
  (0,0,6,5,0,0,0,10,8,0,0,sized(png(p8),30)),
  (0,1,5,4,0,0,0,11,24,0,0,sized(png(rgb),20)),
  (0,2,4,3,0,0,0,12,32,0,0,sized(png(rgba),12)),
  (0,3,0,0,0,0,1,0,0,0,0,b''),
], [(0,0,32,0,pal(32,5))])
open('fuzz/seeds/fuzz_sff2/png-formats.sff','wb').write(f2)
print(len(f1),len(f2))
