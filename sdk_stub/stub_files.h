#pragma once
// Where the stand-in SDK keeps its files: $RUSKEL_SDK_DIR when set (an absolute path), else
// $XDG_DATA_HOME/ruskel/sdk, else ~/.local/share/ruskel/sdk. Read at every use, created when written.
//   analytics.jsonl            one JSON object per screen report or event
//   crash_log.txt              one line per crash-log message
//   remote_config.json         the "server's" values: an object of key -> value (written by hand)
//   remote_config_state.json   what was fetched and what is active, kept between runs
//   sdk_log.txt                the stand-in's own warnings (bad values, files it refused), one a line
#include <cstdint>
#include <filesystem>
#include <string>

namespace OvraSdkStub {

std::filesystem::path Folder();
// Appends one line (a newline is added) to the file in the folder; thread-safe.
void AppendLine(const std::string& file, const std::string& line);
std::int64_t NowMs();
// One warning: a line in sdk_log.txt and on standard error.
void LogWarning(const std::string& message);

}  // namespace OvraSdkStub
