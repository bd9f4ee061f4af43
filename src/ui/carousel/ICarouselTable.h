// What the carousel must know to choose the best table. A tile's component implements it beside its base.
#pragma once

class ICarouselTable {
 public:
  virtual int UnlockLevel() const = 0;
  virtual int TotalEntryFee() const = 0;

 protected:
  ~ICarouselTable() = default;
};
