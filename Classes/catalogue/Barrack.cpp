/*
 * Keeps the training queue's length positive by ignoring any other value.
 */
#include "catalogue/Barrack.h"

void Barrack::setMaxQueueTraining(int length) {
    if (length > 0)
        maxQueueTraining_ = length;
}
