/*
 * Turns a script file into a flat list of steps and plays them one after another. The constructor
 * fills the table of verbs, then Read parses each line and puts included files' steps in place of
 * their include. Step drives the Play routine, which waits for each verb to finish before it
 * starts the next.
 */
#include "app/script/ScriptRunner.h"

#include "app/script/Verbs.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/Files.h"

#include <iomanip>
#include <sstream>

namespace Tovemark::App {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

/// Splits at blanks; double or single quotes keep a text together, and # begins a comment.
std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A # inside a word stays part of it, and a quote counts only at a word's start. At the end of
    // the line the extraction fails, which ends the loop.
    for (std::string word;
         (stream >> std::ws).peek() != '#' && stream >> std::quoted(word, stream.peek() == '\'' ? '\'' : '"');) {
        words.push_back(word);
    }
    return words;
}

} // namespace

ScriptRunner::ScriptRunner(const std::filesystem::path& file, std::vector<int> shotOffsets) {
    AddFlowVerbs(m_verbs);
    AddSwingVerbs(m_verbs, std::move(shotOffsets));
    AddUiVerbs(m_verbs);
    AddInputVerbs(m_verbs);
    AddSoundVerbs(m_verbs);
    AddPictureVerbs(m_verbs);
    // Comes after the verbs, which Parse and Read need to tell a step from a mistake.
    Read(file, 0);
}

void ScriptRunner::Read(const std::filesystem::path& file, int depth) {
    DataNode place{.file = std::make_shared<const std::string>(file.string())};
    for (const std::string& line : Split(Files::Read(file), '\n')) {
        ++place.line;
        ScriptStep step = Parse(line, place);
        if (step.verb == "include") {
            // Relative to the including file, not to the working directory.
            const std::filesystem::path included = file.parent_path() / step.Word(0);
            if (depth == MAX_INCLUDE_DEPTH || !std::filesystem::exists(included)) {
                step.Fail("the file is missing, or includes itself");
            }
            Read(included, depth + 1);
        } else if (m_verbs.contains(step.verb)) {
            m_steps.push_back(std::move(step));
        } else if (!step.verb.empty()) {
            // Blank lines and comments have an empty verb and are passed over.
            step.Fail("there is no such step");
        }
    }
}

ScriptStep ScriptRunner::Parse(std::string_view line, const DataNode& place) const {
    const std::vector<std::string> words = WordsOf(line);
    // A known pair wins over a single word: "until scene Main 10" becomes the verb "until scene"
    // with the arguments "Main" and "10".
    const bool twoWords = words.size() > 1 && m_verbs.contains(words[0] + ' ' + words[1]);
    const auto arguments = words.begin() + (twoWords ? 2 : words.empty() ? 0 : 1);
    return {Join({words.begin(), arguments}, " "), {arguments, words.end()}, place};
}

void ScriptRunner::Step() {
    if (std::exchange(m_started, true)) {
        m_scheduler.Resume(ResumePoint::Frame);
    } else {
        m_scheduler.Start(Play());
    }
}

Routine ScriptRunner::Play() {
    try {
        // The routines hold references into m_steps, which must not change while they run.
        for (const ScriptStep& step : m_steps) {
            co_await m_verbs.at(step.verb)(step);
        }
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        m_failed = true;
    }
    Application::Quit();
}

} // namespace Tovemark::App
