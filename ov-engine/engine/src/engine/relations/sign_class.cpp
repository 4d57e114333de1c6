#include "engine/relations/sign_class.h"

namespace ov {

SignClass sign_class_of(std::string_view sign) {
    if (sign == "positive") return SignClass::Positive;
    if (sign == "nonnegative") return SignClass::Nonnegative;
    return SignClass::Any;
}

bool sign_class_admits(SignClass sign_class, double x) {
    switch (sign_class) {
        case SignClass::Positive: return x > 0.0;
        case SignClass::Nonnegative: return x >= 0.0;
        case SignClass::Any: break;
    }
    return true;
}

std::string_view sign_class_word(SignClass sign_class) {
    switch (sign_class) {
        case SignClass::Positive: return "greater than zero";
        case SignClass::Nonnegative: return "zero or more";
        case SignClass::Any: break;
    }
    return "valid";
}

}  // namespace ov
