/*
 * Checks that each address may hold only so many seats at once. A seat counts for as long as its
 * object lives, so the tests keep seats in a vector and free them by destroying them. A seat past
 * the limit is still handed out, but says that it is one too many.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Http/Seats.h"

namespace olvex::server {
namespace {

using boost::asio::ip::make_address;

TEST(Seats, AnAddressGetsItsShareAndAFreedSeatIsTakenAgain) {
  Seats seats;
  std::vector<Seats::Seat> taken;
  for (int i = 0; i < Seats::kPerAddress; ++i) {
    taken.push_back(seats.Take(make_address("192.0.2.7")));
    ASSERT_FALSE(taken.back().IsOneTooMany()) << i;
  }
  EXPECT_TRUE(seats.Take(make_address("192.0.2.7")).IsOneTooMany());
  EXPECT_FALSE(seats.Take(make_address("192.0.2.8")).IsOneTooMany());
  EXPECT_FALSE(seats.Take(make_address("2001:db8::7")).IsOneTooMany());

  taken.pop_back();
  EXPECT_FALSE(seats.Take(make_address("192.0.2.7")).IsOneTooMany());
  taken.clear();
  for (int i = 0; i < Seats::kPerAddress; ++i) taken.push_back(seats.Take(make_address("192.0.2.7")));
  EXPECT_TRUE(seats.Take(make_address("192.0.2.7")).IsOneTooMany()) << "the count restarts from nothing";
}

TEST(Seats, LoopbackIsNeverTurnedAway) {
  Seats seats;
  for (const char* address : {"127.0.0.1", "::1"}) {
    std::vector<Seats::Seat> taken;
    // The `<=` takes one seat more than the limit, so the last one would be refused to another
    // address.
    for (int i = 0; i <= Seats::kPerAddress; ++i) taken.push_back(seats.Take(make_address(address)));
    EXPECT_FALSE(taken.back().IsOneTooMany()) << address;
  }
}

}  // namespace
}  // namespace olvex::server
