#pragma once

#include <map>
#include <memory>

#include <boost/asio/ip/address.hpp>

namespace olvex::server {

/// Counts the open connections of each address, so that no one address can take every descriptor.
class Seats {
 public:
  static constexpr int kPerAddress = 128;

  /// One connection, counted against its address for as long as it lives.
  class Seat {
   public:
    Seat(Seat&&) = default;
    ~Seat() {
      if (counts_ && --entry_->second == 0) counts_->erase(entry_);
    }

    // Loopback may be a reverse proxy, which speaks for everybody.
    bool IsOneTooMany() const { return entry_->second > kPerAddress && !entry_->first.is_loopback(); }

   private:
    friend Seats;
    using Counts = std::map<boost::asio::ip::address, int>;

    Seat(std::shared_ptr<Counts> counts, const boost::asio::ip::address& address)
        : counts_(std::move(counts)), entry_(counts_->try_emplace(address).first) {
      ++entry_->second;
    }

    std::shared_ptr<Counts> counts_;
    Counts::iterator entry_;
  };

  /// A seat may outlive this.
  Seat Take(const boost::asio::ip::address& address) { return {counts_, address}; }

 private:
  std::shared_ptr<Seat::Counts> counts_ = std::make_shared<Seat::Counts>();
};

}  // namespace olvex::server
