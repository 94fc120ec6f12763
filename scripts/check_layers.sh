#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a lower layer includes a higher one: platform <- window <- drill <- app.
# Every library shares the source root as include path, so neither the compiler nor the
# linker would notice an upward include; this check is what keeps the layers apart.
# An include is judged by the file it names, however it is spelled: quoted or angled,
# relative to the file or to the root, through `..`, a symbolic link or an absolute path,
# split by a backslash or with comments inside the directive. An include that climbs out
# of the source tree, and one whose name comes from a macro, cannot be judged, so they
# fail too. System and Qt headers name nothing in the tree and pass.
# Prints one line per offence: file:line: the include (why).
set -euo pipefail
cd "$(dirname "$0")/.."

exec perl -w - platform window drill app <<'PERL'
use strict;
use Cwd qw(getcwd realpath);

my @layers = @ARGV;
my %rank = map { $layers[$_] => $_ } 0 .. $#layers;
my $root = realpath(getcwd());

# A path with `.`, `..` and symbolic links resolved as far as it exists; the rest is
# joined on as written. Climbing above / stays at /, as the kernel does.
sub resolve {
    my ($path) = @_;
    my @parts = grep { $_ ne '' && $_ ne '.' } split m{/}, $path;
    my $at = '/';
    while (@parts) {
        my $part = shift @parts;
        if ($part eq '..') {
            $at =~ s{/[^/]*$}{};
            $at = '/' if $at eq '';
            next;
        }
        my $next = $at eq '/' ? "/$part" : "$at/$part";
        if (-l $next) {
            my $link = readlink $next;
            unshift @parts, grep { $_ ne '' } split m{/}, $link;
            $at = '/' if $link =~ m{^/};
            next;
        }
        $at = $next;
    }
    return $at;
}

# The layer a resolved path lies in, or undef outside every layer.
sub layer_of {
    my ($path) = @_;
    return undef unless index($path, "$root/") == 0;
    my ($top) = substr($path, length($root) + 1) =~ m{^([^/]+)/};
    return defined $top && exists $rank{$top} ? $top : undef;
}

# The text the preprocessor sees directives in: lines spliced at a backslash, comments
# blanked, string literals kept. Line numbers stay those of the file.
sub directives_text {
    my ($text) = @_;
    $text =~ s/\r\n/\n/g;
    $text =~ s{((?:[^\n]*\\\n)+[^\n]*)}{
        my $logical = $1;
        my $lines = ($logical =~ tr/\n//);
        $logical =~ s/\\\n//g;
        $logical . ("\n" x $lines)
    }ge;
    $text =~ s{
        ( include (?: [ \t] | /\*.*?\*/ )* <[^>\n]*> )  # a header name, which may hold // or '
      | ( R"([^()\\\s]{0,16})\(.*?\)\3" )
      | ( "(?:\\.|[^"\\\n])*" | '(?:\\.|[^'\\\n])*' )
      | ( /\*.*?\*/ )
      | ( //[^\n]* )
    }{
        defined $2 ? '""' . ("\n" x ($2 =~ tr/\n//))
      : defined $5 ? ' ' . ("\n" x ($5 =~ tr/\n//))
      : defined $6 ? ' '
      : $&
    }gsex;
    return $text;
}

my @queue;
open my $sources, '-|', 'find', @layers, '-type', 'f', '(',
    (map { ('-name', "*.$_", '-o') } qw(cpp cc cxx c h hh hpp hxx inl ipp tpp)), '-false', ')'
    or die "find: $!";
while (my $file = <$sources>) {
    chomp $file;
    push @queue, realpath($file);
}
close $sources;
@queue = sort @queue;

my %seen = map { $_ => 1 } @queue;
my $offences = 0;
sub offence {
    my ($where, $why) = @_;
    print "$where ($why)\n";
    $offences++;
}

while (defined(my $path = shift @queue)) {
    my $own = layer_of($path);
    next unless defined $own;
    my $file = substr($path, length($root) + 1);
    open my $in, '<', $path or die "$file: $!";
    my $text = do { local $/; <$in> };
    close $in;
    my $line = 0;
    for (split /\n/, directives_text($text), -1) {
        $line++;
        next unless /^[ \t]*(?:#|%:)[ \t]*(include|include_next|import)\b[ \t]*(.*?)[ \t]*$/;
        my ($directive, $operand) = ($1, $2);
        $operand =~ s{^(?:/\*.*?\*/[ \t]*)+}{};
        my $where = "$file:$line: #$directive $operand";
        my ($quoted, $name);
        if ($operand =~ /^"([^"]*)"/) {
            ($quoted, $name) = (1, $1);
        } elsif ($operand =~ /^<([^>]*)>/) {
            ($quoted, $name) = (0, $1);
        } else {
            offence($where, "an include named by a macro cannot be checked");
            next;
        }
        # A quoted name is looked up beside the file first; both are looked up from the
        # source root, the include path every library shares.
        my @bases = $name =~ m{^/} ? ('/') : (($quoted ? (dirname_of($path)) : ()), $root);
        my @targets = map { resolve("$_/$name") } @bases;
        my ($upward) = grep { defined layer_of($_) && $rank{layer_of($_)} > $rank{$own} } @targets;
        if (defined $upward) {
            offence($where, "$own/ must not include " . layer_of($upward) . "/");
            next;
        }
        if ($name =~ m{(^|/)\.\.(/|$)} && !grep { index($_, "$root/") == 0 } @targets) {
            offence($where, "climbs out of the source tree");
            next;
        }
        # A file of the tree reached by an include is read too, whatever its name.
        for my $target (grep { -f $_ && defined layer_of($_) } @targets) {
            push @queue, $target unless $seen{$target}++;
        }
    }
}

sub dirname_of {
    my ($path) = @_;
    $path =~ s{/[^/]*$}{};
    return $path;
}

if ($offences > 0) {
    print STDERR "layer check: $offences upward or unchecked include(s)\n";
    exit 1;
}
print "layer check passed\n";
PERL
