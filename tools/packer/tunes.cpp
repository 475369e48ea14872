/*
 * Turns ABC text into MIDI with abc2midi, then into stereo sound with fluidsynth, passing files
 * through a temporary folder. The bars are timed from the MIDI file, since the sound also holds
 * the ringing of the last notes. Constructing the clock walks the tracks once to gather the last
 * note, the last meter and the tempo changes, and the length is computed from those.
 */
#include "tools/packer/tunes.h"

#include <cmath>
#include <map>

namespace Packer {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// Reads a MIDI file for just one thing: how long its bars last.
class MidiClock {
public:
    explicit MidiClock(std::string bytes) : m_Bytes(std::move(bytes)) {
        // Skips the chunk name, its length and the format: 4 + 4 + 2 bytes.
        m_At = 10;
        const long tracks = Fixed(2);
        m_TicksPerQuarter = Fixed(2);
        for (long track = 0; track < tracks; ++track) ReadTrack();
    }

    double SecondsOfBars() const {
        if (m_LastNoteTick == 0) Fail("it has no notes");
        // The converter places notes a tick late.
        const long played = m_LastNoteTick - m_MeterTick - 2;
        const double bar = m_QuartersPerBar * m_TicksPerQuarter;
        // Rounds up to whole bars, counted from the last meter change. In 4/4 at 480 ticks a
        // quarter, a bar is 1920 ticks: a last note at 3841 gives 3839 played, so two bars and an
        // end at 3840. Without the 2 taken off it would be three bars.
        const long end = m_MeterTick + std::lround(std::ceil(played / bar) * bar);

        double microseconds = 0;
        for (auto tempo = m_Tempos.begin(); tempo != m_Tempos.end() && tempo->first < end; ++tempo) {
            // A tempo holds until the next one or the end of the bars, whichever comes first.
            const long until = std::next(tempo) == m_Tempos.end() ? end : std::min(end, std::next(tempo)->first);
            microseconds += static_cast<double>(until - tempo->first) * tempo->second / m_TicksPerQuarter;
        }
        return microseconds / 1e6;
    }

private:
    static constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgram = 0xC0, kPressure = 0xD0, kSystem = 0xF0;
    static constexpr int kMeta = 0xFF, kTempo = 0x51, kMeter = 0x58;

    int Byte() { return static_cast<unsigned char>(m_Bytes.at(m_At++)); }

    long Fixed(int bytes) {
        long value = 0;
        while (bytes-- > 0) value = value << 8 | Byte();
        return value;
    }

    // Takes seven bits from each byte until one has its high bit clear: 0x81 0x48 is 1 * 128 + 72
    // = 200.
    long Variable() {
        for (long value = 0;;) {
            const int byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    void ReadTrack() {
        m_At += 4;
        const long size = Fixed(4);
        const std::size_t end = m_At + size;
        for (long tick = 0; m_At < end;) {
            tick += Variable();
            const int status = Byte(), kind = status & 0xF0;
            if (kind == kSystem) {
                // Only meta events have a type byte; the 0 for others matches neither tempo nor
                // meter, so they are skipped by size.
                ReadSystemEvent(status == kMeta ? Byte() : 0, tick);
                continue;
            }
            if (kind == kNoteOff || kind == kNoteOn) m_LastNoteTick = std::max(m_LastNoteTick, tick);
            m_At += kind == kProgram || kind == kPressure ? 1 : 2;
        }
    }

    void ReadSystemEvent(int type, long tick) {
        const long size = Variable();
        const std::size_t end = m_At + size;
        if (type == kTempo) m_Tempos[tick] = Fixed(3);
        // Ticks restart with each track, so a later track may bring an earlier meter, which must
        // not win.
        if (type == kMeter && tick >= m_MeterTick) {
            const int beats = Byte();
            // The lower number is stored as a power of two: 6/8 comes as 6 and 3, giving 4 * 6 / 8
            // = 3 quarters.
            m_QuartersPerBar = 4. * beats / (1 << Byte());
            m_MeterTick = tick;
        }
        m_At = end;
    }

    std::string m_Bytes;
    std::size_t m_At = 0;
    long m_TicksPerQuarter = 0, m_LastNoteTick = 0, m_MeterTick = 0;
    double m_QuartersPerBar = 4;
    /// Microseconds to a quarter note, from each tick on.
    std::map<long, long> m_Tempos = {{0, 500'000}};
};

void FailOnComplaints(std::string_view printed) {
    std::vector<std::string> complaints = Split(printed, '\n');
    std::erase_if(complaints, [](const auto& line) { return !line.starts_with("Error") && !line.starts_with("Warn"); });
    if (!complaints.empty()) Fail("{}", Join(complaints, "\n    "));
}

}  // namespace

Performance Perform(std::string_view abc, Room room) {
    const TemporaryFolder folder;
    WriteFile(folder / "tune.abc", abc);
    FailOnComplaints(RunProgram({"abc2midi", folder / "tune.abc", "-o", folder / "tune.mid"}));
    const double seconds = MidiClock(ReadFile(folder / "tune.mid")).SecondsOfBars();

    std::vector<std::string> command = Tokens(fmt::format(
        "fluidsynth -niq -T raw -O float -r {} -R {} -C 0 -o synth.dynamic-sample-loading=1 "
        "-o synth.reverb.room-size=.7 -o synth.reverb.damp=.4 -o synth.reverb.width=.9 -o synth.reverb.level=.8 -F",
        Wave::kRate, room == Room::Hall ? 1 : 0));
    // The raw file must come first, as the value of the -F that ends the options.
    command.insert(command.end(), {folder / "tune.raw", kSoundFont, folder / "tune.mid"});
    RunProgram(command);
    return {Wave::Read(folder / "tune.raw", 2), seconds};
}

}  // namespace Packer
