/*
 * Collects the options of a load in a plain struct through a builder whose setters return the
 * builder itself, so calls can be chained and made in any order.
 */
#pragma once

#include <optional>
#include <string>

namespace adsdk::b {

enum class AdOrientation { Vertical, Horizontal };

// The settings of one load of network B, made with AdSlot::Builder.
struct AdSlot {
  std::string codeId;
  // The optional fields keep "never set" apart from a value such as 0 or an empty text.
  std::optional<float> expressWidth;
  std::optional<float> expressHeight;
  bool supportDeepLink = false;
  int imageWidth = 0;
  int imageHeight = 0;
  // An express banner load treats an unset count as 1 and raises anything below 1 to 1.
  std::optional<int> adCount;
  std::optional<std::string> userId;
  std::optional<std::string> mediaExtra;
  AdOrientation orientation = AdOrientation::Vertical;

  // Only declared here, because the builder holds an AdSlot by value and so needs the finished
  // struct.
  class Builder;
};

class AdSlot::Builder {
 public:
  Builder& SetCodeId(std::string id) {
    slot_.codeId = std::move(id);
    return *this;
  }
  Builder& SetExpressViewAcceptedSize(float width, float height) {
    slot_.expressWidth = width;
    slot_.expressHeight = height;
    return *this;
  }
  Builder& SetSupportDeepLink(bool support) {
    slot_.supportDeepLink = support;
    return *this;
  }
  Builder& SetImageAcceptedSize(int width, int height) {
    slot_.imageWidth = width;
    slot_.imageHeight = height;
    return *this;
  }
  Builder& SetAdCount(int count) {
    slot_.adCount = count;
    return *this;
  }
  Builder& SetUserID(std::string id) {
    slot_.userId = std::move(id);
    return *this;
  }
  Builder& SetMediaExtra(std::string extra) {
    slot_.mediaExtra = std::move(extra);
    return *this;
  }
  Builder& SetOrientation(AdOrientation value) {
    slot_.orientation = value;
    return *this;
  }
  // Returns a copy, so the builder can be changed and used again without touching slots already
  // built.
  AdSlot Build() const { return slot_; }

 private:
  AdSlot slot_;
};

}  // namespace adsdk::b
