// Refused: a type whose move may throw is no form of any OneOf, even in a use that
// never moves the OneOf itself (`emplace` moves the new form in after destroying the
// old one). With QUORBET_CONTROL the form moves without throwing and this compiles.
#include "base/one_of.hpp"

namespace {

struct Form {
    Form() = default;
#ifdef QUORBET_CONTROL
    Form(Form&&) noexcept {}
#else
    Form(Form&&) {}
#endif
};

}  // namespace

int one_of_throwing_move() {
    quorbet::OneOf<int, Form> forms;
    forms.emplace<Form>();
    return static_cast<int>(forms.index());
}
