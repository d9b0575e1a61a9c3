#include "calc/step_list.h"

void StepList::Add(const std::string& step) {
    if (kept_.size() < limit_) {
        kept_.push_back(step);
    } else {
        ++dropped_;
    }
}
