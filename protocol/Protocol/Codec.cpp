/*
 * Turns requests and events into bytes and back by walking their members at compile time, so a
 * message struct needs no code of its own here. Writer appends to one string; Reader eats a view
 * from the front and remembers a failure until DecodeMessage asks about it. The Put and Get
 * overloads mirror each other, so a change to the form of one kind of type must be made in both.
 */
#include "Protocol/Codec.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>

namespace olvex::protocol {
namespace {

// Numbers are copied as they lie in memory, so the host's byte order has to be that of the wire.
static_assert(std::endian::native == std::endian::little);

using Count = std::uint32_t;

template <class T>
concept Number = std::is_arithmetic_v<T>;
// Strings, vectors, maps and variants have constructors and so are no aggregates; each goes to its
// own overload instead.
template <class T>
concept Record = std::is_aggregate_v<T>;

class Writer {
 public:
  void Put(Number auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
  // The text "ab" becomes 02 00 00 00 61 62.
  void Put(const std::string& text) {
    Put(static_cast<Count>(text.size()));
    bytes += text;
  }
  template <class T>
  void Put(const std::vector<T>& list) {
    Put(static_cast<Count>(list.size()));
    for (const T& element : list) Put(element);
  }
  void Put(const RoomProperties& properties) {
    Put(static_cast<Count>(properties.size()));
    for (const auto& [key, value] : properties) {
      Put(key);
      Put(value);
    }
  }
  template <class... Ts>
  void Put(const std::variant<Ts...>& variant) {
    // JoinRoom is alternative 1 of Request, so a JoinRoom named "ab" is the byte 01 and then the
    // six bytes of the text.
    Put(static_cast<std::uint8_t>(variant.index()));
    std::visit([this](const auto& alternative) { this->Put(alternative); }, variant);
  }
  void Put(const Record auto& record) {
    boost::pfr::for_each_field(record, [this](const auto& member) { this->Put(member); });
  }

  std::string bytes;
};

/// After the first fault it reads only zeros, so that callers need check just once, at the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool ReadAllWell() const { return !failed_ && rest_.empty(); }

  void Get(Number auto& number) {
    const std::string_view bytes = Take(sizeof number);
    // The bytes may lie at any alignment, hence the copy. After a failure the number keeps the
    // value it had.
    if (!failed_) std::memcpy(&number, bytes.data(), sizeof number);
  }
  // Read through a byte, because copying a value such as 2 straight into a bool would be
  // undefined.
  void Get(bool& flag) { flag = Next<std::uint8_t>() != 0; }
  void Get(std::string& text) { text = Take(Next<Count>()); }
  template <class T>
  void Get(std::vector<T>& list) {
    // Grows element by element rather than trusting the count with an allocation. A count of four
    // billion over a short input stops at the first element that cannot be read.
    for (auto left = Next<Count>(); left > 0 && !failed_; --left) Get(list.emplace_back());
  }
  void Get(RoomProperties& properties) {
    // When a key comes twice, the later value replaces the earlier.
    for (auto left = Next<Count>(); left > 0 && !failed_; --left) Get(properties[Next<std::string>()]);
  }
  template <class... Ts>
  void Get(std::variant<Ts...>& variant) {
    const auto index = Next<std::uint8_t>();
    // Must come before mp_with_index, which requires an index within range.
    failed_ |= index >= sizeof...(Ts);
    if (failed_) return;
    // Turns the run-time index into a compile-time one, which emplace needs to build that
    // alternative before it is filled.
    boost::mp11::mp_with_index<sizeof...(Ts)>(index, [&](auto known) { this->Get(variant.template emplace<known>()); });
  }
  void Get(Record auto& record) {
    boost::pfr::for_each_field(record, [this](auto& member) { this->Get(member); });
  }

  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }

 private:
  std::string_view Take(std::size_t size) {
    // The failure sticks, so one bad size makes every later Take return nothing, even where bytes
    // remain.
    failed_ |= size > rest_.size();
    if (failed_) return {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::string_view rest_;
  bool failed_ = false;
};

std::string EncodeMessage(const auto& message) {
  Writer writer;
  writer.Put(message);
  return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> DecodeMessage(std::string_view bytes) {
  Reader reader(bytes);
  auto message = reader.Next<Message>();
  // Bytes left over after the message refuse it just as missing ones do.
  return reader.ReadAllWell() ? std::optional(std::move(message)) : std::nullopt;
}

}  // namespace

std::string Encode(const Request& request) { return EncodeMessage(request); }
std::string Encode(const Event& event) { return EncodeMessage(event); }

std::optional<Request> DecodeRequest(std::string_view bytes) { return DecodeMessage<Request>(bytes); }
std::optional<Event> DecodeEvent(std::string_view bytes) { return DecodeMessage<Event>(bytes); }

}  // namespace olvex::protocol
