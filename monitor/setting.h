// A monitor setting that decides whether the kernel's hooks have anything
// to do (a trace, the chart log, a signal log, a breakpoint, stepping,
// keyboard polling): every write of it makes the kernel's quiet flags
// (xSysD.HooksQuiet) again, so that no way of changing a setting leaves the
// kernel skipping a hook that has become active. Reads are plain.
#pragma once

#include <type_traits>

// Makes xSysD.HooksQuiet from the monitor's settings (monitor/kernelhooks.cpp).
void xMonitorSettingsChanged();

// Storage is the type the value is kept in (volatile for a flag that a
// signal handler sets).
template <class T, class Storage = T>
class xSetting {
 public:
  xSetting() = default;
  operator T() const { return Value; }
  xSetting &operator=(T V) {
    Value = V;
    xMonitorSettingsChanged();
    return *this;
  }
  xSetting &operator=(const xSetting &Other) { return *this = Other.Value; }
  T operator->() const requires std::is_pointer_v<T> { return Value; }
  xSetting &operator++() { return *this = Value + 1; }
  xSetting &operator--() { return *this = Value - 1; }
  T operator++(int) {
    T Old = Value;
    *this = Value + 1;
    return Old;
  }
  T operator--(int) {
    T Old = Value;
    *this = Value - 1;
    return Old;
  }
  xSetting &operator+=(T V) { return *this = Value + V; }
  xSetting &operator-=(T V) { return *this = Value - V; }

 private:
  Storage Value;
};
