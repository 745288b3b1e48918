/*
 * Expands ZEL_SETTING_KEYS into kKeys, one SettingKey per row in list order, and SettingKeys
 * returns it as a span. Rows with their own setting store a member pointer, font-group rows store
 * a LookField, and the three special rows store an empty monostate.
 */
#include "core/settings_keys.h"

namespace zel {

namespace {
// An int16_t row gets Sixteen, an int32_t row gets ThirtyTwo, and a Text or bool row gets None.
template <typename T>
constexpr WholeBits kBitsOf = std::is_same_v<T, int16_t>   ? WholeBits::Sixteen
                              : std::is_same_v<T, int32_t> ? WholeBits::ThirtyTwo
                                                           : WholeBits::None;

#define ZEL_SETTING_ROW(key, group, type, name, written, read) \
  SettingKey{key, KeyGroup::group, WriteCode::written, ReadCode::read, &ProjectSettings::name, kBitsOf<type>},
// LookField's type comes from the FontLook field itself. The row's own type column only chooses
// the bit width.
#define ZEL_SETTING_IN_LOOK(key, group, type, look, field, written, read) \
  SettingKey{key, \
             KeyGroup::group, \
             WriteCode::written, \
             ReadCode::read, \
             LookField<std::remove_reference_t<decltype(FontLook::field)>>{&ProjectSettings::look, \
                                                                           &FontLook::field}, \
             kBitsOf<type>},
#define ZEL_SETTING_SPECIAL(key, group, written, read) \
  SettingKey{key, KeyGroup::group, WriteCode::written, ReadCode::read, std::monostate{}},
const SettingKey kKeys[] = {ZEL_SETTING_KEYS(ZEL_SETTING_ROW, ZEL_SETTING_IN_LOOK, ZEL_SETTING_SPECIAL)};
#undef ZEL_SETTING_ROW
#undef ZEL_SETTING_IN_LOOK
#undef ZEL_SETTING_SPECIAL
}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

}  // namespace zel
