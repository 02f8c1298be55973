# Makes the seeds of the whole-character fuzz target (run from the repository
# root): small characters whose files are the other targets' seeds, joined in
# the order fuzz_char.cpp writes them.
CUT = b'\n--8<--\n'
def seed(name): return open(f'fuzz/seeds/{name}', 'rb').read()
DEF = b'''[Info]
name = "Seed"
displayname = "Seed"
pal.defaults = 1
[Files]
cmd = c.cmd
cns = c.cns
st = c.cns
st1 = sub\\ST.cns
stcommon = common1.cns
sprite = c.sff
anim = C.AIR
sound = c.snd
pal1 = c.act
[Arcade]
intro.storyboard = intro.def
ending.storyboard = ending.def
'''
AIR = b'''[Begin Action 0]
Clsn2Default: 1
 Clsn2[0] = -10, 0, 10, -60
9000,0, 0,0, 10
0,0, 3,-4, 5, H
[Begin Action 5]
0,0, 0,0, -1
[Begin Action 200]
Clsn1: 1
 Clsn1[0] = 0,-40, 30,-30
7,1, 0,0, 4
-1,0, 0,0, 4
[Begin Action 200]
0,0, 0,0, 1
'''
CNS = b'''[Data]
life = 1000
[Size]
xscale = 1
[Statedef 0]
type = S
anim = 0
[State 0, 1]
type = ChangeAnim
trigger1 = command = "b"
value = 5
[State 0, 2]
type = PlaySnd
trigger1 = time = 1
value = 5,1
[State 0, 3]
type = ChangeState
trigger1 = command = "none"
value = 200
[Statedef 200]
anim = 201
[State 200, 1]
type = PlaySnd
trigger1 = 1
value = S5,1
[State 200, 2]
type = SelfState
trigger1 = AnimTime = 0
value = 4321
'''
ST = b'''[Statedef 300]
anim = 200
[State 300, 1]
type = ChangeAnim2
trigger1 = 1
value = 77
'''
COMMON = b'''[Statedef 5150]
anim = 5150
[State 5150, 1]
type = ChangeState
trigger1 = 1
value = 0
'''
STORY = b'''[SceneDef]
spr = intro.sff
[Scene 0]
end.time = 10
'''
def char(name, *files):
    open(f'fuzz/seeds/fuzz_char/{name}', 'wb').write(CUT.join(files))
char('small.char', DEF, AIR, seed('fuzz_sff/global.sff'), seed('fuzz_snd/three.snd'), seed('fuzz_cmd/edges.cmd'),
     CNS, seed('fuzz_palette/ramp.act'), STORY, ST, COMMON)
char('v2.char', DEF, AIR, seed('fuzz_sff2/every-palettised-format.sff'), seed('fuzz_snd/last-next-zero.snd'),
     seed('fuzz_cmd/kfm_states.cmd'), seed('fuzz_cns/kfm_head.cns'), seed('fuzz_palette/sixteen-jasc.pal'))
char('missing.char', DEF)
char('kfm.char', seed('fuzz_def/kfm.def').replace(b'kfm', b'c'), seed('fuzz_air/kfm-start.air'),
     seed('fuzz_sff/individual.sff'), seed('fuzz_snd/empty.snd'), seed('fuzz_cmd/kfm_head.cmd'),
     seed('fuzz_cns/common1_head.cns'))
