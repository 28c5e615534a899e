/*
 * Runs one level to its end and turns the outcome into a result or a line of JSON. ReplayLevel
 * parses the text, sets up clock, runtime and services, builds the stage around a SwipeFeeder,
 * then steps frames until an end condition holds. Within a frame the feeder hands out a swipe in
 * GetDirection, judges it in ProcessUpdate, and looks for its resting cell in AfterFrame. The
 * feeder, the sound listener and the observers all write into the same result by reference,
 * stamped with the current step. That makes declaration order in ReplayLevel matter: what is
 * referred to must outlive what refers to it.
 */
#include "game/world/replay/replay_driver.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tasks/clock.h"
#include "engine/util/scope_exit.h"
#include "engine/util/text_file.h"
#include "framework/observer_handle.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/entity/activity.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/grid/tile_map.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_file.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/replay_services.h"
#include "game/world/state/default_state_manager.h"

namespace Ruskel::Replay {

namespace {

constexpr float kStep = DefaultEntityManager::kFixedStep;

// Stopped and on the grid: a dash would be taken unless the character faces that way after a contact.
bool AtRest(const Character& character) {
    // Without a body the rotation counts as 0, so only IsStopped can then vary the answer.
    const float rotation = character.Body() ? character.Body()->Rotation() : 0.0f;
    // The contact flag and the direction are constants, so the answer does not depend on where the
    // next swipe goes.
    return Character::CheckDash(character.IsStopped(), rotation, false, MoveDirection::Right) == DashRefusal::None;
}

// Feeds the swipes to the level's controller and keeps their records. It is the level's input detector
// and, as the last activity of every step, notes what the step did with the swipe it was given.
class SwipeFeeder final : public IInputDetector, public IActivity {
public:
    // Every swipe gets its record up front, so those the run never reaches still appear in the
    // result as Unused with step 0. The records then serve as the queue, indexed from 0, so the
    // vector must be empty on entry; the span is not needed afterwards.
    SwipeFeeder(std::span<const Swipe> swipes, std::vector<SwipeRecord>& records) : records_(records) {
        for (const Swipe& swipe : swipes) records_.push_back(SwipeRecord{swipe, SwipeResult::Unused, 0, std::nullopt});
    }

    // Second half of the set-up: the stage takes the feeder when it is built, but the view exists
    // only after that. Must run before the first frame, because GetDirection uses view_ unchecked.
    void Attach(LevelView& view, std::function<FileCell(Engine::Vec3)> toCell) {
        view_ = &view;
        toCell_ = std::move(toCell);
    }
    void SetStep(int step) { step_ = step; }

    std::optional<MoveDirection> GetDirection() override {
        // A swipe handed out but not yet judged blocks the next one. A second call in the same
        // step would otherwise overwrite handout_, and the first swipe would keep the result
        // Unused.
        if (next_ >= records_.size() || handout_) return std::nullopt;
        const Swipe& swipe = records_[next_].swipe;
        Character* character = view_->CharacterManager().GetCharacter();
        // A timed swipe looks only at the clock and may reach a character that cannot dash. An
        // untimed one stays at the head of the queue, holding back all later swipes, until the
        // character rests.
        if (swipe.atSeconds) {
            if (!Due(*swipe.atSeconds)) return std::nullopt;
        } else if (!character || !AtRest(*character)) {
            return std::nullopt;
        }
        // A swipe is only taken from a character at rest, so the last one's resting place is known now.
        if (character && AtRest(*character)) NoteRestingCell();
        // The size of the action list before the dash is the yardstick for ProcessUpdate: with 4
        // actions now, 5 at the end of the step mean accepted, and still 4 mean refused.
        handout_ = Handout{next_, view_->StateManager().Actions().size()};
        records_[next_].step = step_;
        ++next_;
        return swipe.direction;
    }

    // Runs after the step's other activities: the dash of this step has been pushed or refused.
    void ProcessUpdate(float) override {
        if (handout_) {
            SwipeRecord& record = records_[handout_->index];
            const bool accepted = view_->StateManager().Actions().size() > handout_->actionsBefore;
            record.result = accepted ? SwipeResult::Accepted : SwipeResult::Refused;
            if (accepted) pendingCell_ = handout_->index;
            handout_.reset();
        } else if (next_ < records_.size() && records_[next_].swipe.atSeconds && Due(*records_[next_].swipe.atSeconds)) {
            // The controller took no input in the step the swipe was made in.
            records_[next_].result = SwipeResult::Missed;
            records_[next_].step = step_;
            ++next_;
        }
    }

    // After each frame: the resting place of the last accepted swipe, once the character rests (or is
    // gone: the attempt ended on the way).
    void AfterFrame() {
        if (!pendingCell_) return;
        Character* character = view_->CharacterManager().GetCharacter();
        if (!character || AtRest(*character)) NoteRestingCell();
    }

    // Having handed out the last swipe is not enough: it must also be judged and, if accepted,
    // have its cell noted. ReplayLevel starts counting idle time only then.
    bool AllUsed() const { return next_ >= records_.size() && !pendingCell_ && !handout_; }

private:
    // Carries a swipe from GetDirection to ProcessUpdate of the same step; index points into
    // records_.
    struct Handout {
        std::size_t index;
        std::size_t actionsBefore;
    };

    // The small slack keeps a step whose computed time falls short of atSeconds by a rounding
    // error from pushing the swipe to the next step.
    bool Due(double atSeconds) const { return StepTime(step_) + 1e-9 >= atSeconds; }

    // Called from both GetDirection and AfterFrame; the first call with a pending swipe takes the
    // cell and clears it, so later movement cannot overwrite the place.
    void NoteRestingCell() {
        if (!pendingCell_) return;
        // Asks the manager for the position, not the character, because AfterFrame also gets here
        // when there is no character any more.
        records_[*pendingCell_].cell = toCell_(view_->CharacterManager().Position());
        pendingCell_.reset();
    }

    std::vector<SwipeRecord>& records_;
    LevelView* view_ = nullptr;
    std::function<FileCell(Engine::Vec3)> toCell_;
    int step_ = 0;
    // The first swipe not yet made. It only moves forward, and equals the record count once each
    // swipe has been handed out or missed.
    std::size_t next_ = 0;
    std::optional<Handout> handout_;
    // Index of the accepted swipe whose resting cell is still unknown.
    std::optional<std::size_t> pendingCell_;
};

// For example 0.11667 becomes 116.67, rounds to 117 and gives 0.117.
double RoundMs(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Completed: return "completed";
        case Outcome::Failed: return "failed";
        case Outcome::Unfinished: return "unfinished";
        case Outcome::Timeout: return "timeout";
        case Outcome::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "error";
}

std::string_view SwipeResultName(SwipeResult result) {
    switch (result) {
        case SwipeResult::Accepted: return "accepted";
        case SwipeResult::Refused: return "refused";
        case SwipeResult::Missed: return "missed";
        case SwipeResult::Unused: return "unused";
    }
    return "unused";
}

// Multiplies instead of summing step by step, so rounding errors do not pile up over a long run.
double StepTime(int step) { return static_cast<double>(step) * static_cast<double>(kStep); }

double ReplayResult::Seconds() const { return StepTime(steps); }

// The outcome of a fresh result is already Error, so the early returns only need to fill in the
// message.
ReplayResult ReplayLevel(std::string_view name, std::string_view levelText, std::span<const Swipe> swipes,
                         const ReplayOptions& options) {
    ReplayResult result;
    result.level = std::string(name);
    LevelFileData data;
    try {
        data = LevelFile::Parse(levelText, name);
    } catch (const LevelFileError& e) {
        result.error = e.what();
        // No feeder exists yet to make the records, so they are made here; a failed parse lists
        // its swipes just as a played run does.
        for (const Swipe& swipe : swipes) result.swipes.push_back(SwipeRecord{swipe, SwipeResult::Unused, 0, std::nullopt});
        return result;
    }

    Engine::VirtualClock clock;
    Engine::Runtime runtime(Engine::RuntimeOptions{.headless = true, .clock = &clock, .maxFrameSeconds = 1.0f, .targetFrameRate = 0});
    // These settings are reached statically, so values set by an earlier run in the same process
    // could otherwise carry over into this one.
    Engine::Physics2D::ResetSettings();

    // Removed again when the replay ends, so a later run or test does not find them.
    const ScopedReplayServices services(options.shieldTime, options.coinAddicted, options.skin);
    // Captured by reference in the listener and the event log, so each entry gets the step running
    // at that moment. Anything reported while the level loads carries step 0.
    int step = 0;
    services.Audio().SetListener([&result, &step](Audio sound) { result.sounds.push_back(LoggedSound{step, sound}); });
    // The listener refers to locals of this function. Clearing it on every way out keeps it from
    // being called after they are gone, and being declared after the services it runs before they
    // are removed.
    Engine::ScopeExit listenerReset([&services] { services.Audio().SetListener({}); });

    auto feeder = std::make_shared<SwipeFeeder>(swipes, result.swipes);
    // Declared outside the try so that the stage outlives it, while its constructor may still
    // throw inside.
    std::unique_ptr<LevelStage> stage;
    try {
        stage = std::make_unique<LevelStage>(LevelStage::Options{
            .tuning = options.tuning, .inputDetector = feeder, .cameraRig = nullptr, .random = SeededRandomFloat(options.seed)});
    } catch (const std::exception& e) {
        // The tuning (the packaged asset, or the values given) breaks a rule: nothing can be played.
        result.error = e.what();
        // The feeder's constructor has already listed the swipes as Unused, so nothing needs
        // adding here.
        return result;
    }
    LevelView& view = stage->View();

    auto log = [&result, &step](const char* event) { result.events.push_back(LoggedEvent{step, event}); };
    // Declared after the stage, so it is destroyed first, while the managers it is bound to still
    // exist. Bound before loading so that events raised by the load are logged too.
    Ovra::ObserverHandle handle;
    handle.Bind(view.ObserverManager())
        .AddObserver({.CoinCollected =
                          [&] {
                              ++result.coins;
                              log("CoinCollected");
                          },
                      .LevelCompleting = [&] { log("LevelCompleting"); },
                      .LevelCompleted = [&] { log("LevelCompleted"); },
                      .LevelFailing = [&] { log("LevelFailing"); },
                      .LevelFailed = [&] { log("LevelFailed"); }});
    // CoinCollected stays empty here because the observer above already counts and logs the coin;
    // handling it twice would double the total.
    handle.Bind<EntityObserver>(view.EntityManager())
        .AddObserver({.CoinCollected = {}, .DotCollected = [&] { log("DotCollected"); }, .StarCollected = [&] { log("StarCollected"); }});

    if (!view.LoadLevelTemplate(LevelFile::BuildTemplate(data, result.level), result.level)) {
        result.error = view.LoadError();
        return result;
    }
    const TileMap& map = *view.LevelTemplate()->GetComponent<TileMap>();
    const int minX = map.MinX(), minY = map.MinY(), height = data.layers.front().height;
    // Captures plain numbers, so the conversion does not depend on the map staying alive. With
    // minX 2, minY 1 and height 10, position (0.02, 3.98) rounds to (0, 4) and gives column 0 + 2
    // + 1 = 3 and row 10 - (4 + 1) = 5.
    feeder->Attach(view, [minX, minY, height](Engine::Vec3 position) {
        const int x = static_cast<int>(std::lround(position.x)), y = static_cast<int>(std::lround(position.y));
        return FileCell{x + minX + 1, height - (y + minY)};
    });
    // Added only after the level is loaded: ProcessUpdate has to come after the activities that
    // act on the swipe, or it would compare the action count too early and report a refusal.
    view.EntityManager().AddActivity(feeder);

    double idle = 0;
    for (;;) {
        // Raised before the frame, so the first frame is step 1 and 0 stays free to mean never.
        // SetStep must come before RunFrame, since the feeder uses the step for due times and
        // records.
        ++step;
        feeder->SetStep(step);
        runtime.RunFrame(kStep);
        // Comes before the end checks, so a cell that becomes known in the last frame still
        // reaches the record.
        feeder->AfterFrame();
        result.steps = step;

        const LevelView::State state = view.GetState();
        // Completion and failure are tested before the time limits, so a level finished in the
        // last permitted step does not count as a timeout.
        if (state == LevelView::State::Completed) {
            result.outcome = Outcome::Completed;
            break;
        }
        if (state == LevelView::State::Failed) {
            result.outcome = Outcome::Failed;
            break;
        }
        Character* character = view.CharacterManager().GetCharacter();
        const bool resting = feeder->AllUsed() && state == LevelView::State::Playing && character && AtRest(*character);
        // Any step without rest sets the count back to 0: with idleSeconds 2, a rest of 1.5
        // seconds that is interrupted counts for nothing. With no swipes at all the count starts
        // as soon as the character rests in play.
        idle = resting ? idle + kStep : 0;
        if (resting && idle + 1e-9 >= options.idleSeconds) {
            result.outcome = Outcome::Unfinished;
            break;
        }
        // Tested after the frame, so even maxSeconds 0 runs one step.
        if (StepTime(step) + 1e-9 >= options.maxSeconds) {
            result.outcome = Outcome::Timeout;
            break;
        }
    }
    // Stars and dots are read once from the view, whereas coins were counted event by event; this
    // line is reached on each outcome except Error.
    result.stars = view.CollectedStars();
    result.dots = view.CollectedDots();
    result.totalDots = view.TotalDots();
    return result;
}

// Only a failed read is caught here; parse errors become results inside ReplayLevel, which gets
// the path as the level's name.
ReplayResult ReplayLevelFile(const std::filesystem::path& file, std::span<const Swipe> swipes, const ReplayOptions& options) {
    std::string text;
    try {
        text = Engine::ReadTextFile(file);
    } catch (const Engine::TextFileError& error) {
        ReplayResult result;
        result.level = file.string();
        result.error = error.what();
        for (const Swipe& swipe : swipes) result.swipes.push_back(SwipeRecord{swipe, SwipeResult::Unused, 0, std::nullopt});
        return result;
    }
    return ReplayLevel(file.string(), text, swipes, options);
}

// Uses the ordered JSON type, so keys come out in the order they are set here. The recorded sounds
// are not part of the output.
std::string ToJson(const ReplayResult& result) {
    using Json = nlohmann::ordered_json;
    Json root;
    root["level"] = result.level;
    root["outcome"] = std::string(OutcomeName(result.outcome));
    if (result.outcome == Outcome::Error) root["error"] = result.error;
    root["coins"] = result.coins;
    root["stars"] = result.stars;
    root["dots"] = result.dots;
    root["total_dots"] = result.totalDots;
    root["time"] = RoundMs(result.Seconds());
    Json swipes = Json::array();
    for (const SwipeRecord& record : result.swipes) {
        Json swipe;
        swipe["swipe"] = FormatSwipe(record.swipe);
        swipe["result"] = std::string(SwipeResultName(record.result));
        swipe["step"] = record.step;
        swipe["time"] = RoundMs(StepTime(record.step));
        swipe["cell"] = record.cell ? Json::array({record.cell->column, record.cell->row}) : Json(nullptr);
        swipes.push_back(std::move(swipe));
    }
    root["swipes"] = std::move(swipes);
    Json events = Json::array();
    for (const LoggedEvent& entry : result.events) {
        Json event;
        event["event"] = entry.event;
        event["step"] = entry.step;
        event["time"] = RoundMs(StepTime(entry.step));
        events.push_back(std::move(event));
    }
    root["events"] = std::move(events);
    // A name or message that is not UTF-8 (a file name on the command line) must not cost the line.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ruskel::Replay
