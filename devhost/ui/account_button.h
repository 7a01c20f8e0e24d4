#pragma once

namespace devhost {

class Login;
class Ribbon;

/// Puts a button in the ribbon's corner that signs in, or shows who is signed in and signs out.
void addAccountButton(Ribbon& ribbon, Login& login);

} // namespace devhost
