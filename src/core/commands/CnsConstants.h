#pragma once

#include "core/commands/KeptLineSlots.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The four constants sections of a constants file. A new record holds the
// values of the engine's sample character (Kung Fu Man); the y parts that
// its file leaves out are those the engine then takes (the neutral jump's).
// Each key has the type the engine reads it with: a key the engine takes as
// a decimal is a double here, so that no real value is lost on a save.
namespace tessaron {

// What a constants section of a read file holds beside its values, so that
// a save gives its lines back: what follows the header's "[Data", each key
// line's trailing comment, the pair keys given with their x part alone (the
// engine then takes y from elsewhere), and the section's other lines.
struct SectionKept {
    std::string HeaderEnd = "]";
    std::vector<std::string> KeyComments;  // by key; missing at the end when none
    std::vector<bool> XOnly;               // by key; missing at the end when false
    AnchoredLines Lines;                   // anchored at the keys in the order of the table

    friend bool operator==(const SectionKept&, const SectionKept&) = default;
};

// The pair key at `key` was given with its x part alone.
bool pairGivenAsXOnly(const SectionKept& kept, std::size_t key);
void setPairGivenAsXOnly(SectionKept& kept, std::size_t key, bool xOnly);

struct TCNSData {
    std::string Comentario;
    int Life = 1000;
    int Attack = 100;
    int Defence = 100;
    int FallDefenceUp = 50;
    int LiedownTime = 60;
    int Airjuggle = 15;
    int Sparkno = 2;
    int GuardSparkno = 40;
    int KOEcho = 0;
    int Volume = 0;
    int IntPersistIndex = 60;
    int FloatPersistIndex = 40;
    SectionKept Kept;

    friend bool operator==(const TCNSData&, const TCNSData&) = default;
};

struct TCNSSize {
    std::string Comentario;
    double Xscale = 1;  // the scales are decimals: 0.5 draws the sprites at half size
    double Yscale = 1;
    int GroundBack = 15;
    int GroundFront = 16;
    int AirBack = 12;
    int AirFront = 12;
    int Height = 60;
    int AttackDist = 160;
    int ProjAttackDist = 90;
    int ProjDoscale = 0;
    int HeadPosX = -5, HeadPosY = -90;
    int MidPosX = -5, MidPosY = -60;
    int Shadowoffset = 0;
    int DrawOffsetX = 0, DrawOffsetY = 0;
    SectionKept Kept;

    friend bool operator==(const TCNSSize&, const TCNSSize&) = default;
};

struct TCNSVelocity {
    std::string Comentario;
    double WalkFwd = 2.4;
    double WalkBack = -2.2;
    double RunFwdX = 4.6, RunFwdY = 0;
    double RunBackX = -4.5, RunBackY = -3.8;
    double JumpNeuX = 0, JumpNeuY = -8.4;
    double JumpBackX = -2.55, JumpBackY = -8.4;
    double JumpFwdX = 2.5, JumpFwdY = -8.4;
    double RunjumpBackX = -2.55, RunjumpBackY = -8.1;
    double RunjumpFwdX = 4, RunjumpFwdY = -8.1;
    double AirjumpNeuX = 0, AirjumpNeuY = -8.1;
    double AirjumpBackX = -2.55, AirjumpBackY = -8.1;
    double AirjumpFwdX = 2.5, AirjumpFwdY = -8.1;
    SectionKept Kept;

    friend bool operator==(const TCNSVelocity&, const TCNSVelocity&) = default;
};

struct TCNSMovement {
    std::string Comentario;
    int AirjumpNum = 1;
    int AirjumpHeight = 35;
    double Yaccel = 0.44;
    double StandFriction = 0.85;
    double CrouchFriction = 0.82;
    SectionKept Kept;

    friend bool operator==(const TCNSMovement&, const TCNSMovement&) = default;
};

enum class KeyType { Integer, Float, IntegerPair, FloatPair };

// One key of a section: how it is written, how it is recognised in a test
// line, and the field(s) it sets (x then y for a pair).
template <class Record>
struct ConstantKey {
    std::string_view written;
    std::string_view match;  // in small letters
    KeyType type;
    int Record::*intX = nullptr;
    int Record::*intY = nullptr;
    double Record::*floatX = nullptr;
    double Record::*floatY = nullptr;
};

template <class Record>
struct ConstantSection {
    std::string_view header;  // "[Data]"
    std::string_view match;   // "[data]"
    std::span<const ConstantKey<Record>> keys;
};

template <class Record>
const ConstantSection<Record>& sectionOf();

template <> const ConstantSection<TCNSData>& sectionOf<TCNSData>();
template <> const ConstantSection<TCNSSize>& sectionOf<TCNSSize>();
template <> const ConstantSection<TCNSVelocity>& sectionOf<TCNSVelocity>();
template <> const ConstantSection<TCNSMovement>& sectionOf<TCNSMovement>();

// The key's value as written after "key = ": "1000", "-5, -90", "2.4".
template <class Record>
std::string formatKeyValue(const ConstantKey<Record>& key, const Record& record);

// The key a test line of the section sets: the line's key, the text before
// its first "=", is one of the table's (blanks and letter case aside). A
// longer key that holds one of them ("stand.friction.threshold",
// "volumescale") is another key. -1 for any other line.
template <class Record>
int constantKeyOf(std::string_view test);

// Reads the value of the table's key `key` from its test line and stores it.
// False when the value cannot be read: what was stored before the failure stays.
template <class Record>
bool readConstantLine(int key, std::string_view test, Record& record);

// The record's comment, its section header, one line per key with its kept
// lines among them, an empty line.
template <class Record>
void writeConstantSection(std::string& out, const Record& record);

}  // namespace tessaron
