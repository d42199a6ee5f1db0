#ifndef ZV_SECRETS_H
#define ZV_SECRETS_H

#include "zvString.h"

/// Masks the values of arguments that are secrets, such as "LoginPassword", before they are shown: in a log,
/// on a console, in an error text.
namespace zvSecrets {

/// What stands in the place of a secret.
constexpr char mask[] = "********";

/// Makes the values of the argument `key` secrets too, for the life of the process. For the start of a
/// program, before threads.
ZV_EXPORT void addKey(const zvString& key);

/// The first secret key that `text` mentions anywhere; null when it mentions none. An added key, which may be
/// an everyday word, counts only where it is the whole text, or what stands before its first "=". Static
/// storage.
ZV_EXPORT const char* keyIn(const zvString& text);

/// A whole `key=value` argument as it may be shown: one that mentions a secret key becomes that key, "=" and
/// the mask.
ZV_EXPORT zvString maskedArgument(const zvString& argument);

/// The key of an argument as it may be shown: one that mentions a secret key, and so may contain its value,
/// becomes that key.
ZV_EXPORT zvString maskedKey(const zvString& key);

/// The value of the argument `key` as it may be shown.
ZV_EXPORT zvString maskedValue(const zvString& key, const zvString& value);

/// The account in a URL, as in "user:password" of "http://user:password@host/"; empty if it has none. Of a
/// URL that cannot be used it is what may be meant as one.
ZV_EXPORT zvString accountIn(const zvString& url);

/// A URL, or a text with one, as it may be shown: an account in it becomes the mask.
ZV_EXPORT zvString maskedUrl(const zvString& text);

}  // namespace zvSecrets

#endif
