#!/usr/bin/env bash
# Placeholder until the sanitizer build lands.
exit 0
