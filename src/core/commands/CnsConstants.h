#pragma once

#include <span>
#include <string>
#include <string_view>

// The four constants sections of a constants file. A new record holds the
// values of the engine's sample character (Kung Fu Man); the y parts that
// its file leaves out are those the engine then takes (the neutral jump's).
// Each key has the type the engine reads it with: a key the engine takes as
// a decimal is a double here, so that no real value is lost on a save.
namespace tessaron {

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

    friend bool operator==(const TCNSVelocity&, const TCNSVelocity&) = default;
};

struct TCNSMovement {
    std::string Comentario;
    int AirjumpNum = 1;
    int AirjumpHeight = 35;
    double Yaccel = 0.44;
    double StandFriction = 0.85;
    double CrouchFriction = 0.82;

    friend bool operator==(const TCNSMovement&, const TCNSMovement&) = default;
};

enum class KeyType { Integer, Float, IntegerPair, FloatPair };

// One key of a section: how it is written, how it is recognised in a test
// line, and the field(s) it sets (x then y for a pair).
template <class Record>
struct ConstantKey {
    std::string_view written;
    std::string_view match;
    bool atStart;  // matches only at the line's first or second character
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

// True when one of the key tests of the record's section matches the test line.
template <class Record>
bool isConstantKeyLine(std::string_view test);

// Runs every key test of the record's section on one test line of the
// section and stores what matches. False when a value cannot be read: the
// line's remaining tests are skipped, what was stored before stays.
template <class Record>
bool readConstantLine(std::string_view test, Record& record);

// The record's comment, its section header, one line per key, an empty line.
template <class Record>
void writeConstantSection(std::string& out, const Record& record);

}  // namespace tessaron
