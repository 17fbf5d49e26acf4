/*
 * Turns a JSON bindings document into a list of named controls, each with its own ordered list of
 * bindings. Text goes through Parse to FromJson, which walks the controls and hands each array
 * element to ReadBinding; that picks the one matching shape from a table, rejects stray members
 * and then reads the names and numbers. A failure is logged where it is found and comes back as an
 * empty optional, so the caller simply moves on to the next element. Lookup and insertion share a
 * linear search by name, which keeps declaration order and prevents duplicate controls.
 */
#include "platform/input/input_bindings.hpp"

#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"

namespace platform {
namespace {

using nlohmann::ordered_json;

// Each kind matches one alternative of the Binding variant, so a new alternative needs an
// enumerator, a row in kShapes and a case in ReadBinding.
enum class BindingKind { Key, KeyAxis, PadButton, PadButtonAxis, PadAxis };

// The members that make an object a binding of one kind, and the members that kind also accepts.
struct BindingShape {
    BindingKind kind = BindingKind::Key;
    // Appears only in error messages, as in "mixes a key with a pad button".
    std::string_view label;
    // A kind with a single member leaves the second slot empty; Lists and HasAny skip empty slots,
    // so a JSON member with an empty name never matches one.
    std::array<std::string_view, 2> identifying{};
    std::array<std::string_view, 2> extra{};
};

constexpr std::array<BindingShape, 5> kShapes = {{
    {BindingKind::Key, "key", {"key", {}}, {}},
    {BindingKind::KeyAxis, "key pair", {"negativeKey", "positiveKey"}, {}},
    {BindingKind::PadButton, "pad button", {"padButton", {}}, {}},
    {BindingKind::PadButtonAxis, "pad button pair", {"negativePadButton", "positivePadButton"}, {}},
    {BindingKind::PadAxis, "pad axis", {"padAxis", {}}, {"deadZone", "invert"}},
}};

bool Lists(const std::array<std::string_view, 2>& members, std::string_view member) {
    for (std::string_view m : members) {
        if (!m.empty() && m == member) return true;
    }
    return false;
}

// One member of a pair is enough. {"negativeKey": "A"} is therefore taken as a key pair, and
// ReadName later reports the missing 'positiveKey' instead of a vague "names no key" message.
bool HasAny(const ordered_json& binding, const std::array<std::string_view, 2>& members) {
    for (std::string_view m : members) {
        if (!m.empty() && binding.contains(m)) return true;
    }
    return false;
}

// Every message names the file, the control and the binding's array index, so a bad file can be fixed
// from the log alone.
struct BindingSite {
    std::string_view source;
    std::string_view control;
    std::size_t index = 0;

    void Fail(const std::string& what) const {
        Log::Error(std::string(source) + ": control '" + std::string(control) + "', binding " +
                   std::to_string(index) + ": " + what + "; binding skipped");
    }
};

// Reads one required name and converts it with `fromName`, one of the lookups from
// input_names.hpp. A missing member, a non-string and an unknown name each log their own message
// and give nullopt, so callers return at once without logging again. `noun` only words the last
// message.
template <typename Enum>
std::optional<Enum> ReadName(const BindingSite& site, const ordered_json& binding, std::string_view member,
                             std::optional<Enum> (*fromName)(std::string_view), std::string_view noun) {
    const auto it = binding.find(member);
    if (it == binding.end()) {
        site.Fail("missing '" + std::string(member) + "'");
        return std::nullopt;
    }
    if (!it->is_string()) {
        site.Fail("'" + std::string(member) + "' must be a string");
        return std::nullopt;
    }
    // Borrows the string held in the JSON value; the is_string check must come first, because
    // get_ref throws on a type mismatch.
    const auto& name = it->get_ref<const std::string&>();
    std::optional<Enum> value = fromName(name);
    if (!value) site.Fail("unknown " + std::string(noun) + " name '" + name + "'");
    return value;
}

std::optional<Binding> ReadPadAxis(const BindingSite& site, const ordered_json& binding) {
    const std::optional<PadAxis> axis = ReadName(site, binding, "padAxis", &PadAxisFromName, "pad axis");
    if (!axis) return std::nullopt;
    // Optional members left out keep the struct's defaults: {"padAxis": "LeftY", "invert": true}
    // gives a dead zone of 0.2 with invert set.
    PadAxisBinding result{.axis = *axis};
    if (const auto it = binding.find("deadZone"); it != binding.end()) {
        // A non-number becomes -1, which the range check below rejects, so wrong type and wrong
        // range share one message.
        const double deadZone = it->is_number() ? it->get<double>() : -1.0;
        // 1 or more would leave no live range (and divide by zero when rescaling).
        if (!std::isfinite(deadZone) || deadZone < 0.0 || deadZone >= 1.0) {
            site.Fail("'deadZone' must be a number from 0 up to (not including) 1");
            return std::nullopt;
        }
        result.deadZone = static_cast<float>(deadZone);
    }
    if (const auto it = binding.find("invert"); it != binding.end()) {
        if (!it->is_boolean()) {
            site.Fail("'invert' must be true or false");
            return std::nullopt;
        }
        result.invert = it->get<bool>();
    }
    return result;
}

// Checks run from the outside in: object, exactly one kind, no foreign members, then the values.
// The first failure ends the binding, so at most one error is logged for it.
std::optional<Binding> ReadBinding(const BindingSite& site, const ordered_json& binding) {
    if (!binding.is_object()) {
        site.Fail("must be an object");
        return std::nullopt;
    }
    const BindingShape* shape = nullptr;
    // The scan goes on after a match so that a second kind is noticed: {"key": "J", "padButton":
    // "West"} matches the first and third rows and is refused rather than read as whichever came
    // first.
    for (const BindingShape& candidate : kShapes) {
        if (!HasAny(binding, candidate.identifying)) continue;
        if (shape != nullptr) {
            site.Fail("mixes a " + std::string(shape->label) + " with a " + std::string(candidate.label));
            return std::nullopt;
        }
        shape = &candidate;
    }
    if (shape == nullptr) {
        site.Fail("names no key, key pair, pad button, pad button pair or pad axis");
        return std::nullopt;
    }
    // Catches misspelt or misplaced members that would otherwise be ignored silently. {"key": "J",
    // "deadZone": 0.25} fails here, since only the pad axis row lists deadZone as an extra.
    for (const auto& member : binding.items()) {
        if (!Lists(shape->identifying, member.key()) && !Lists(shape->extra, member.key())) {
            site.Fail("member '" + member.key() + "' does not belong in a " + std::string(shape->label) + " binding");
            return std::nullopt;
        }
    }

    switch (shape->kind) {
        case BindingKind::Key: {
            const auto key = ReadName(site, binding, "key", &KeyFromName, "key");
            if (!key) return std::nullopt;
            return KeyBinding{.key = *key};
        }
        case BindingKind::KeyAxis: {
            const auto negative = ReadName(site, binding, "negativeKey", &KeyFromName, "key");
            if (!negative) return std::nullopt;
            const auto positive = ReadName(site, binding, "positiveKey", &KeyFromName, "key");
            if (!positive) return std::nullopt;
            return KeyAxisBinding{.negative = *negative, .positive = *positive};
        }
        case BindingKind::PadButton: {
            const auto button = ReadName(site, binding, "padButton", &PadButtonFromName, "pad button");
            if (!button) return std::nullopt;
            return PadButtonBinding{.button = *button};
        }
        case BindingKind::PadButtonAxis: {
            const auto negative = ReadName(site, binding, "negativePadButton", &PadButtonFromName, "pad button");
            if (!negative) return std::nullopt;
            const auto positive = ReadName(site, binding, "positivePadButton", &PadButtonFromName, "pad button");
            if (!positive) return std::nullopt;
            return PadButtonAxisBinding{.negative = *negative, .positive = *positive};
        }
        case BindingKind::PadAxis: return ReadPadAxis(site, binding);
    }
    // Reached only if `kind` held a value outside the enum; the cases above all return.
    return std::nullopt;
}

}  // namespace

InputBindings InputBindings::Parse(std::string_view text, std::string_view source) {
    // With exceptions turned off by the last argument, malformed text yields a discarded value
    // instead of a throw, which is why the next check is needed.
    const ordered_json document = ordered_json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error(std::string(source) + ": bindings are not valid JSON; no controls loaded");
        return {};
    }
    return FromJson(document, source);
}

InputBindings InputBindings::FromJson(const nlohmann::ordered_json& controls, std::string_view source) {
    InputBindings result;
    if (!controls.is_object()) {
        Log::Error(std::string(source) + ": bindings must be an object of control names; no controls loaded");
        return result;
    }
    try {
        for (const auto& control : controls.items()) {
            const std::string& name = control.key();
            if (name.empty()) {
                Log::Error(std::string(source) + ": a control has an empty name; control skipped");
                continue;
            }
            if (!control.value().is_array()) {
                Log::Error(std::string(source) + ": control '" + name +
                           "' must be an array of bindings; control skipped");
                continue;
            }
            // Declared before its bindings are read, so a control with an empty array, or one
            // whose bindings all fail, still exists and can be driven by virtual sources.
            result.AddControl(name);
            for (std::size_t i = 0; i < control.value().size(); ++i) {
                // `index` counts array positions, including skipped entries: if element 0 is bad,
                // element 1 is still reported as binding 1 although it is stored first.
                const BindingSite site{.source = source, .control = name, .index = i};
                if (std::optional<Binding> binding = ReadBinding(site, control.value()[i])) result.Add(name, *binding);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // The reads above check every type first; this only keeps a library surprise from ending the game.
        Log::Error(std::string(source) + ": bindings could not be read (" + e.what() + "); kept what loaded");
    }
    return result;
}

void InputBindings::AddControl(std::string_view control) { Declare(control); }

// The reference from Declare is used at once, because declaring another control may reallocate the
// vector and leave it dangling.
void InputBindings::Add(std::string_view control, Binding binding) {
    Declare(control).bindings.push_back(binding);
}

const ControlBindings* InputBindings::Find(std::string_view control) const {
    for (const ControlBindings& c : controls_) {
        if (c.name == control) return &c;
    }
    return nullptr;
}

// Returns the existing entry or appends an empty one, so repeated calls with one name add to the
// same control and leave its position unchanged.
ControlBindings& InputBindings::Declare(std::string_view control) {
    for (ControlBindings& c : controls_) {
        if (c.name == control) return c;
    }
    return controls_.emplace_back(ControlBindings{.name = std::string(control), .bindings = {}});
}

}  // namespace platform
