#include "Core/Workers.h"

namespace olvex::server {

void Workers::Errand::Attempt() {
  try {
    job();
  } catch (const std::exception&) {
    error = std::current_exception();
  }
}

Workers::Workers(Loop& loop, unsigned threadCount) : loop_(loop) {
  while (threads_.size() < threadCount) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

Workers::Workers(Loop& loop, BatchRunner runner) : loop_(loop), runner_(std::move(runner)) {
  threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::HandOver::await_suspend(std::coroutine_handle<> waiter) const {
  errand.waiter = waiter;
  const std::scoped_lock lock(workers.mutex_);
  workers.queue_.push_back(&errand);
  workers.wake_.notify_one();
}

void Workers::HandOver::await_resume() const {
  if (errand.error) std::rethrow_exception(errand.error);
}

std::vector<Workers::Errand*> Workers::Take(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return {};
  const auto end = runner_ ? queue_.end() : queue_.begin() + 1;
  std::vector<Errand*> batch(queue_.begin(), end);
  queue_.erase(queue_.begin(), end);
  return batch;
}

void Workers::Work(const std::stop_token& stop) {
  for (auto batch = Take(stop); !batch.empty(); batch = Take(stop)) {
    runner_ ? runner_(batch) : batch.front()->Attempt();
    for (const Errand* errand : batch) loop_.Post(errand->waiter);
  }
}

}  // namespace olvex::server
