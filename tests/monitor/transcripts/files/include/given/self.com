Now
Include-File self.com
