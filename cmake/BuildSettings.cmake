# What whoever ships the plug-in chooses, with defaults that suit the development host.
